/*
 * Grants cards for the maps reached, fills the deck and works out factors and attacks, then
 * updates them as cards and enhancements change. Init runs in a fixed order because later steps
 * read what earlier ones wrote: table sizes, owned cards, factors, attacks, and last the flags for
 * what the player can afford. Results go to GameData, while m_attributeData is the working copy
 * that the upgrade checks read. Outside the menu scene, where m_isMain is false, no page is
 * touched.
 */
#include "game/menus/EnhanceManager.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/services/SaveBatch.h"
#include "game/data/Enhance_UpType.h"
#include "game/data/ExcelConfig.h"
#include "game/menus/HeroCards.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"
#include "orra/common/ListExtensions.h"
#include "orra/event/EventName.h"
#include "orra/event/EventSystem.h"

using namespace Engine;
using namespace Orra::Event;
using Corvane::UIController;

namespace {

// Kinds run from 1 to 4 and their factors sit at index 0 to 3, so this must match the size of
// m_enhanceTotalProfit.
constexpr int KindCount = 4;

const Card_Entity* CardLevelRow(int level) { return ListExtensions::Get(ExcelConfig::Instance().Card.Data, level); }

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void FillDeck() {
    for (const int id : GameData::HeroCardData().Keys()) {
        // Read again on each pass, so that the size includes the card just added. With keys 1, 2,
        // 3, 5, 6 and a deck of 2, it adds 1, 3 and 5 and then is full.
        const std::vector<int>& deck = GameData::BattleCard();
        if (std::ssize(deck) < EnhanceManager::DeckSize && !Contains(deck, id)) GameData::AddBattleCard(id);
    }
}

// Base attack times level rate times the first factor: 10 * 1.2 * 1.1 gives 13.2. The factor comes
// from GameData, so InitEnhanceProfit(1) has to run before this.
std::optional<float> AttackAt(int heroId, int cardLevel) {
    const Card_Entity* level = CardLevelRow(cardLevel);
    const Hero_Entity* hero = HeroCards::Row(heroId);
    if (!level || !hero || !HeroCards::Saved(heroId)) return std::nullopt;
    return hero->atk1 * level->atk_rate * GameData::EnhanceProfit()[0];
}

}  // namespace

bool EnhanceManager::NeedsSetUp() {
    const std::vector<int>& deck = GameData::BattleCard();
    const auto& profit = GameData::EnhanceProfit();
    const bool hasFactors = profit[0] > 0 && profit[2] > 0 && profit[3] > 0;
    const int owned = GameData::HeroCardData().Count();
    // A player with two heroes needs only two in the deck, not DeckSize.
    return !hasFactors || owned == 0 || std::ssize(deck) < std::min(DeckSize, owned);
}

void EnhanceManager::OnEnable() {
    EventSystem::AddListener(EventName::OnGoldChanged, Bind<&EnhanceManager::RefreshCanEnhance>(this));
}

void EnhanceManager::OnDisable() {
    EventSystem::RemoveListener(EventName::OnGoldChanged, Bind<&EnhanceManager::RefreshCanEnhance>(this));
}

void EnhanceManager::Init(bool isMain) {
    const SaveBatch batch;
    // Set before the steps below, which read it to decide whether they may touch the menu pages.
    m_isMain = isMain;
    InitExcelData();
    InitCardData();
    for (int kind = 1; kind <= KindCount; ++kind) InitEnhanceProfit(kind);
    RebuildAttributeData();
    RefreshAllCardsCanLevelUp();
    RefreshCanEnhance();
}

void EnhanceManager::InitExcelData() {
    m_maxCardLevel = static_cast<int>(ExcelConfig::Instance().Card.Data.size());
    m_maxEnhanceLevel = static_cast<int>(ExcelConfig::Instance().Enhance.Data.size());
}

void EnhanceManager::InitCardData() {
    std::optional<int> firstNewHero;
    for (const Hero_Entity& hero : ExcelConfig::Instance().hero.Data) {
        // A hero is due once the level reaches its unlock_map: 3 is passed over at level 2 and
        // granted at level 3. The ownership check keeps a later Init from granting it again.
        if (hero.unlock_map > GameData::Level() || HeroCards::Saved(hero.id)) continue;
        GameData::AddNewCard(hero.id, 1);
        if (!firstNewHero) firstNewHero = hero.id;
    }
    FillDeck();
    // Several heroes may be granted at once, but only the first is presented, and none at level 1.
    if (m_isMain && firstNewHero && GameData::Level() > 1) {
        UIController::GetPage<View_HeroUnlockPage>()->Init(*firstNewHero);
    }
}

void EnhanceManager::InitEnhanceProfit(int kind) {
    const Enhance_Entity* bought = EnhanceLadder::Row(GameData::EnhanceData()[kind]);
    const float effect = bought ? bought->effect : 0;
    const bool isFlat = static_cast<Enhance_UpType>(kind) == Enhance_UpType::Player_BaseHeart;
    // A percentage becomes a multiplier, so 20 gives 1.2 and nothing bought gives 1. The flat kind
    // keeps its number, and 0 when nothing is bought.
    m_enhanceTotalProfit[kind - 1] = isFlat ? effect : effect / 100 + 1;
    GameData::SetEnhanceProfit(kind - 1, m_enhanceTotalProfit[kind - 1]);
}

void EnhanceManager::InitAttributeData(int heroId) {
    const int level = GetCardLevel(heroId);
    // Without an attack the entry stays as it was.
    if (const auto attack = AttackAt(heroId, level)) m_attributeData[heroId] = {.lv = level, .atk1 = *attack};
}

void EnhanceManager::RebuildAttributeData() {
    m_attributeData.Clear();
    for (const int heroId : GameData::HeroCardData().Keys()) InitAttributeData(heroId);
    GameData::SetAttributeData(m_attributeData);
}

// Pays the saved cardExp into the level costs in turn. With costs 2, 4, 10, an exp of 5 stops in
// the second row, level 2, while 6 pays two rows exactly and gives level 3. Enough for every row
// gives the top level.
int EnhanceManager::GetCardLevel(int heroId) const {
    const CardSaveData* card = HeroCards::Saved(heroId);
    if (!card) return 0;
    std::int64_t spent = card->cardExp;
    int level = 0;
    for (const Card_Entity& row : ExcelConfig::Instance().Card.Data) {
        ++level;
        spent -= row.card_cost;
        if (spent < 0) return level;
    }
    return m_maxCardLevel;
}

std::optional<int> EnhanceManager::AffordableUpgradeCost(int heroId) const {
    const BaseAttributeData* attributes = m_attributeData.Find(heroId);
    const CardSaveData* card = HeroCards::Saved(heroId);
    if (!attributes || !card || attributes->lv >= m_maxCardLevel) return std::nullopt;
    // The row of the present level holds the price of the next one. The level is the one cached in
    // m_attributeData, so that has to be up to date.
    const Card_Entity* level = CardLevelRow(attributes->lv);
    if (!level || card->cardNum < level->card_cost) return std::nullopt;
    return level->card_cost;
}

std::optional<std::array<float, 2>> EnhanceManager::SimulateCardLevelUp(int heroId) const {
    const auto attack = AttackAt(heroId, GetCardLevel(heroId) + 1);
    if (!attack) return std::nullopt;
    return std::array{*attack, 0.0F};
}

void EnhanceManager::RefreshCardsCanLevelUp(int heroId) {
    if (!m_isMain) return;
    if (!AffordableUpgradeCost(heroId)) {
        std::erase(m_canLevelUpCards, heroId);
        RefreshUpgradeTip();
    } else if (!Contains(m_canLevelUpCards, heroId)) {
        m_canLevelUpCards.push_back(heroId);
    }
}

void EnhanceManager::RefreshAllCardsCanLevelUp() {
    m_canLevelUpCards.clear();
    // Goes through the cached attributes, so a hero without an entry there is not offered for an
    // upgrade.
    for (const int heroId : m_attributeData.Keys()) RefreshCardsCanLevelUp(heroId);
    RefreshUpgradeTip();
}

void EnhanceManager::RefreshUpgradeTip() const {
    if (m_isMain) UIController::GetPage<View_ShellPage>()->RefreshUpgradeTip();
}

void EnhanceManager::RefreshCanEnhance() {
    if (!m_isMain) return;
    const Enhance_Entity* next = EnhanceLadder::Next();
    // At the end of the ladder there is no next row, and the flag goes off.
    m_canEnhance = next && EnhanceLadder::CanAfford(*next);
    UIController::GetPage<View_ShellPage>()->RefreshEnhanceTip(m_canEnhance);
}

// The new cardExp must be saved before this call, as the level is counted from it. The attributes
// come first because the affordability check reads its level from them.
void EnhanceManager::OnCardLevelUp(int heroId) {
    InitAttributeData(heroId);
    GameData::SetAttributeData(m_attributeData);
    RefreshCardsCanLevelUp(heroId);
    RefreshUpgradeTip();
}

void EnhanceManager::OnEnhanceLevelUp(int kind) {
    if (kind < 1 || kind > KindCount) return;
    InitEnhanceProfit(kind);
    // The first factor is part of every attack, so all heroes are computed again.
    RebuildAttributeData();
}

CardPack EnhanceManager::OpenCardsPack(int typeCount, int cardCount) {
    // A copy, because GetUniqueRandom shuffles the list it is given.
    std::vector<int> owned = GameData::HeroCardData().Keys();
    const int heroCount = std::clamp(typeCount, 0, static_cast<int>(owned.size()));
    const std::vector<int> heroes = GetUniqueRandom(owned, heroCount);

    CardPack cards;
    RandomStream random = Random::Fresh();
    // Each copy is drawn on its own, so 5 copies over 3 heroes may fall 3, 2, 0, and the hero with
    // none gets no entry. With no heroes to choose from, nothing is drawn.
    for (int i = 0; i < cardCount && heroCount > 0; ++i) ++cards[heroes[random.Range(0, heroCount)]];
    GameData::AddNewCard(cards);

    std::string line = "[OpenCardsPack]";
    for (const auto& [heroId, count] : cards) {
        line += Fmt("{0}:{1},", heroId, count);
        if (!m_attributeData.Contains(heroId)) InitAttributeData(heroId);
    }
    Log::Info("{}", line);
    return cards;
}

void EnhanceManager::ClaimProgressReward(const RewardProgress_Entity* reward) {
    if (!reward) return;
    const SaveBatch batch;
    GameData::SetLevelRewardClaimed(reward->id);
    GameData::GoldIncrease(reward->reward_gold);
    PresentReward(OpenCardsPack(reward->reward_card_types, reward->reward_card_count), reward->reward_gold);
}

void EnhanceManager::ClaimEnhanceReward(const RewardEnhance_Entity* reward) {
    if (!reward) return;
    const SaveBatch batch;
    GameData::ClaimEnhanceReward(reward->enhance_lv);
    PresentReward(OpenCardsPack(reward->reward_card_types, reward->reward_card_count), 0);
}

void EnhanceManager::PresentReward(const CardPack& cards, int gold) {
    // OpenCardsPack leaves the upgrade flags alone, so they are refreshed here, after the new
    // copies are in.
    RefreshAllCardsCanLevelUp();
    if (m_isMain) UIController::GetPage<View_RewardPage>()->Init(cards, gold, false);
}

void EnhanceManager::DevOpenCardsPack(int cardCount) {
    OpenCardsPack(GameData::HeroCardData().Count(), cardCount);
    RefreshAllCardsCanLevelUp();
}
