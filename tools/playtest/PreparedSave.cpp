/*
 * Builds a save by replaying the gains of the earlier maps through `GameData` and
 * `EnhanceManager`, without running a battle. The request is checked before anything is changed.
 * Then the maps are won, missing heroes of the deck are granted, the gains are spent if wanted,
 * and the deck is stored. `OpenBattle` loads the battle scene on top of the result.
 */
#include "playtest/PreparedSave.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Scenes.h"
#include "game/battle/units/HeroStats.h"
#include "game/data/ConstStrings.h"
#include "game/data/Enhance_UpType.h"
#include "game/data/GameData.h"
#include "game/data/SceneNames.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "playtest/Session.h"

using namespace Engine;

namespace Playtest {
namespace {

void Check(const Progress& progress) {
    if (progress.map < 1 || progress.map > std::ssize(Tables::Current().map.Data)) {
        throw FatalError(Fmt("there is no map {}", progress.map));
    }
    if (std::ssize(progress.deck) > EnhanceManager::DeckSize) {
        throw FatalError(Fmt("a deck holds at most {} heroes", EnhanceManager::DeckSize));
    }
    for (const RoleType hero : progress.deck) {
        if (!HeroRow(hero)) throw FatalError(Fmt("there is no hero {}", EnumName(hero)));
        if (std::ranges::count(progress.deck, hero) > 1) throw FatalError(Fmt("the deck has {} twice", EnumName(hero)));
    }
}

/// Wins the highest map, and takes the cards and rewards that this brings.
void WinMap(EnhanceManager& cards) {
    const Tables& tables = Tables::Current();
    // The gold is paid before `LevelWin`, because the row is found by the current level: at level
    // 1 it is row 0.
    GameData::GoldIncrease(tables.map.Data.at(static_cast<std::size_t>(GameData::Level() - 1)).reward_gold);
    GameData::LevelWin(1, static_cast<int>(tables.map.Data.size()));
    cards.Init(false);
    for (const RewardProgress_Entity& reward : tables.rewardProgress.Data) {
        // Compares map first, then wave. At level 3 a reward for wave 10 of map 2 is reached, and
        // one for wave 5 of map 3 is not.
        const bool isReached = std::pair(reward.map_id, reward.wave_num) <= std::pair(GameData::Level(), 0);
        if (isReached && reward.id > GameData::LevelRewardClaimed()) cards.ClaimProgressReward(&reward);
    }
}

void SpendEverything(EnhanceManager& cards) {
    for (const int hero : GameData::HeroCardData().Keys()) {
        while (const auto copies = cards.AffordableUpgradeCost(hero)) {
            GameData::UpgradeCard(hero, *copies);
            // The upgrade went through `GameData`, so the manager is initialised again before it
            // is asked for the next cost.
            cards.Init(false);
        }
    }
    // Rungs are bought in order, and the first one that is too dear ends the climb, as does the
    // top of the ladder.
    for (auto* rung = EnhanceLadder::Next(); rung && EnhanceLadder::CanAfford(*rung); rung = EnhanceLadder::Next()) {
        GameData::GoldConsume(rung->cost);
        // Entry 0 holds the latest rung of any type; the next line notes the same rung under its
        // own type.
        GameData::SetEnhanceData(0, rung->id);
        GameData::SetEnhanceData(static_cast<int>(ParseEnum<Enhance_UpType>(rung->up_type).value()), rung->id);
    }
    cards.Init(false);
}

/// A battle fills a short deck up with the other cards owned, so those that were only just granted are taken back.
void SetDeck(const std::vector<int>& deck, const std::vector<int>& ownedBefore) {
    // A copy, so that erasing leaves the live data alone until the result is stored and `GameData`
    // is initialised again.
    auto cards = GameData::HeroCardData();
    for (const int hero : cards.Keys()) {
        const bool isKept = std::ranges::count(deck, hero) + std::ranges::count(ownedBefore, hero) > 0;
        if (!isKept && std::ssize(deck) < EnhanceManager::DeckSize) cards.Erase(hero);
    }
    SaveStore::Current().Save(ConstStrings::HeroCardData, cards);
    SaveStore::Current().Save(ConstStrings::BattleCardData, deck);
    GameData::Init();
}

}  // namespace

void PrepareSave(const Progress& progress) {
    Check(progress);
    const SaveBatch batch;
    GameData::Init();
    // Must be read before the first map is won, or `SetDeck` could not tell the player's own cards
    // from those just granted.
    const std::vector<int> ownedBefore = GameData::HeroCardData().Keys();
    EnhanceManager& cards = EnhanceManager::Instance();
    cards.Init(false);
    while (GameData::Level() < progress.map) WinMap(cards);

    std::vector<int> deck;
    for (const RoleType hero : progress.deck) {
        deck.push_back(static_cast<int>(hero));
        // Granted before the spending, so that a hero who was not unlocked yet can share in the
        // upgrades.
        if (!GameData::HeroCardData().Contains(deck.back())) GameData::AddNewCard(deck.back(), 1);
    }
    cards.Init(false);
    if (progress.isUpgraded) SpendEverything(cards);
    if (!deck.empty()) SetDeck(deck, ownedBefore);

    GameData::SetPlayLevel(progress.map);
    if (!progress.areGuidesFinished) return;
    for (const GuideType guide : EnumValues<GuideType>()) GameData::FinishGuide(guide);
}

void OpenBattle(Session& session, const Progress& progress) {
    PrepareSave(progress);
    Scenes::Load(SceneNames::Game);
    session.Step();
    session.Step();  // A scene sets itself up in its first frame.
}

}  // namespace Playtest
