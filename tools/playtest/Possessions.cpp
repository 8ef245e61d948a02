/*
 * Takes a snapshot of the saved progress and names what a later snapshot lacks against an earlier
 * one. Quantities that the game converts into each other, such as gold into enhancements, are
 * summed first, so that a purchase does not read as a loss.
 */
#include "playtest/Possessions.h"

#include <algorithm>
#include <set>

#include "engine/core/Names.h"
#include "engine/core/Strings.h"
#include "game/data/Tables.h"

using namespace Engine;

namespace Playtest {
namespace {

std::int64_t CopiesOf(const CardSaveData& card) { return std::int64_t{card.cardNum} + card.cardExp; }

// Counts distinct heroes, so exchanging one for another is no loss, while a repeated entry is: {1,
// 2, 2} has two.
std::size_t HeroesIn(const std::vector<int>& deck) { return std::set(deck.begin(), deck.end()).size(); }

}  // namespace

Possessions Possessions::Now() {
    Possessions now{.record = {GameData::Level(), GameData::Wave()},
                    .wealth = GameData::Gold(),
                    .enhancements = GameData::EnhanceData(),
                    .rewardsClaimed = GameData::LevelRewardClaimed(),
                    .cards = GameData::HeroCardData(),
                    .deck = GameData::BattleCard()};
    for (const Enhance_Entity& rung : Tables::Current().enhance.Data) {
        // With 100 gold and a rung bought for 30, the sum is 70 + 30, still 100.
        if (rung.id <= now.enhancements[0]) now.wealth += rung.cost;
    }
    for (const GuideType guide : EnumValues<GuideType>()) {
        if (GameData::IsGuideFinished(guide)) now.guidesFinished.push_back(guide);
    }
    return now;
}

std::vector<std::string> Possessions::LostSince(const Possessions& earlier) const {
    std::vector<std::string> lost;
    // The arrays compare map first, then wave, so wave 0 of map 2 ranks above wave 9 of map 1.
    if (record < earlier.record) lost.push_back(Fmt("wave {} of map {}", earlier.record[1], earlier.record[0]));
    if (wealth < earlier.wealth) lost.push_back(Fmt("{} gold", earlier.wealth - wealth));
    if (!std::ranges::equal(enhancements, earlier.enhancements, std::greater_equal{}))
        lost.emplace_back("an enhancement");
    if (rewardsClaimed < earlier.rewardsClaimed) lost.push_back(Fmt("the claim of reward {}", earlier.rewardsClaimed));
    if (HeroesIn(deck) < HeroesIn(earlier.deck)) lost.emplace_back("a hero of the deck");
    for (const auto& [hero, was] : earlier.cards) {
        const CardSaveData* card = cards.Find(hero);
        // Copies may move from `cardNum` to `cardExp`, but not back: 5 and 2 turning into 3 and 4
        // still makes 7.
        if (!card || card->cardExp < was.cardExp || CopiesOf(*card) < CopiesOf(was)) {
            lost.push_back(Fmt("cards of hero {}", hero));
        }
    }
    for (const GuideType guide : earlier.guidesFinished) {
        if (std::ranges::count(guidesFinished, guide) == 0) lost.push_back(Fmt("the end of guide {}", EnumName(guide)));
    }
    return lost;
}

}  // namespace Playtest
