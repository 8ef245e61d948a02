/*
 * Answers for the player's saved state, held in one PlayerState for the run. Reads come from
 * memory, except for play time; a setter changes the field and then writes the whole value to
 * SaveStore under its key, so memory and store move together. Init has to run before the other
 * calls, or they work on unloaded values and may save them over the real ones. Refused operations,
 * such as spending too much, change and save nothing.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "engine/services/SaveStore.h"
#include "game/data/ConstStrings.h"
#include "game/data/ExcelConfig.h"
#include "game/data/PlayerState.h"
#include "orra/common/ListExtensions.h"
#include "orra/event/EventSystem.h"

using Engine::OrderedMap;
using Engine::SaveStore;

namespace {

PlayerState& Player() { return Engine::PerRun<PlayerState>(); }

template <class T>
void Save(std::string_view key, const T& value) {
    SaveStore::Current().Save(key, value);
}

template <class T>
void Set(T& field, std::string_view key, const T& value) {
    field = value;
    Save(key, field);
}

template <class T>
bool Holds(const std::vector<T>& list, const auto& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Stops at the ends of the range: a saved number may be anything, and must not wrap round.
int Sum(std::int64_t a, std::int64_t b) { return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX)); }

void Earn(int& balance, std::string_view key, int amount) { Set(balance, key, Sum(balance, amount)); }

// All or nothing: 50 cannot pay 80 and stays 50. The amount is widened before its sign is turned,
// as the lowest int has no positive twin.
bool Spend(int& balance, std::string_view key, int amount) {
    if (balance < amount) return false;
    Set(balance, key, Sum(balance, -std::int64_t{amount}));
    return true;
}

void AnnounceGold() { Orra::Event::EventSystem::Dispatch(Orra::Event::EventName::OnGoldChanged); }

CardSaveData* OwnedCard(int id) { return Player()._cardCatalogData.Find(id); }

// The save is written whole, so the cards kept aside in unknownCards must go in too or be lost. An
// id in both keeps its catalogue entry.
void SaveCards() {
    OrderedMap<int, CardSaveData> cards = Player()._cardCatalogData;
    for (const auto& [id, card] : Player().unknownCards) cards.TryAdd(id, card);
    Save(ConstStrings::HeroCardData, cards);
}

}  // namespace

void GameData::Init() {
    Player().Load();
    Player().FitTo(Tables::Current());
}

int GameData::Gold() { return Player()._gold; }
bool GameData::IsGoldEnough(int gold) { return Gold() >= gold; }

void GameData::GoldIncrease(int gold) {
    Earn(Player()._gold, ConstStrings::Gold, gold);
    AnnounceGold();
}

// Too small a balance is passed over without a word, so a caller who needs to know asks
// IsGoldEnough first.
void GameData::GoldConsume(int gold) {
    if (Spend(Player()._gold, ConstStrings::Gold, gold)) AnnounceGold();
}

int GameData::Gem() { return Player()._gem; }
void GameData::GemIncrease(int amount) { Earn(Player()._gem, ConstStrings::Gem, amount); }
bool GameData::GemCosume(int amount) { return Spend(Player()._gem, ConstStrings::Gem, amount); }
bool GameData::IsGemEnough(int amount) { return Gem() >= amount; }

int GameData::Money() { return Player()._money; }
void GameData::MoneyIncrease(int money) { Earn(Player()._money, ConstStrings::Money, money); }
bool GameData::MoneyConsume(int money) { return Spend(Player()._money, ConstStrings::Money, money); }
bool GameData::IsMoneyEnough(int money) { return Money() >= money; }

bool GameData::IsMusicOn() { return Player()._isMusicOn; }
void GameData::SetIsMusicOn(bool on) { Set(Player()._isMusicOn, ConstStrings::IsMusicOn, on); }
bool GameData::IsSfxOn() { return Player()._isSfxOn; }
void GameData::SetIsSfxOn(bool on) { Set(Player()._isSfxOn, ConstStrings::IsSfxOn, on); }
bool GameData::IsVibrationOn() { return Player()._isVibrationOn; }
void GameData::SetIsVibrationOn(bool on) { Set(Player()._isVibrationOn, ConstStrings::IsVibrationOn, on); }

int GameData::PlayLevel() { return Player()._playLevel; }
void GameData::SetPlayLevel(int map) { Set(Player()._playLevel, ConstStrings::PlayLevel, map); }
int GameData::Level() { return Player()._levelData[0]; }
int GameData::Wave() { return Player()._levelData[1]; }

// Moves on from the level reached and puts the wave back to 0: level 4 with an amount of 1 becomes
// {5, 0}. At max nothing is saved.
void GameData::LevelWin(int amount, int max) {
    if (Level() < max) Set(Player()._levelData, ConstStrings::Level, {Sum(Level(), amount), 0});
}

void GameData::TrySaveLevel(int level, int wave) {
    const std::array result{level, wave};
    // Arrays compare from the left, so the level counts before the wave: {5, 0} beats {4, 9}, and
    // {4, 3} does not replace {4, 7}.
    if (result > Player()._levelData) Set(Player()._levelData, ConstStrings::Level, result);
}

const OrderedMap<int, CardSaveData>& GameData::HeroCardData() { return Player()._cardCatalogData; }

void GameData::AddNewCard(int m_cardID, int m_cardNum) { AddNewCard({{m_cardID, m_cardNum}}); }

void GameData::AddNewCard(const OrderedMap<int, int>& cardData) {
    for (const auto& [id, copies] : cardData) {
        if (CardSaveData* card = OwnedCard(id)) {
            card->cardNum = Sum(card->cardNum, copies);
        } else {
            // The first copy becomes the card itself: 3 copies of a new card leave 2 to spend,
            // while an owned card gains all 3. A new card needs at least 1 copy.
            Player()._cardCatalogData[id] = {.cardNum = copies - 1, .isNew = true};
        }
    }
    SaveCards();
}

void GameData::UpgradeCard(int m_cardID, int m_cardCost) {
    CardSaveData* card = OwnedCard(m_cardID);
    if (!card || card->cardNum < m_cardCost) return;
    // Copies turn into experience one for one: 12 copies and 5 experience at a cost of 10 become 2
    // and 15.
    card->cardNum -= m_cardCost;
    card->cardExp = Sum(card->cardExp, m_cardCost);
    SaveCards();
}

void GameData::UpdateCardNew(int m_cardID) {
    CardSaveData* card = OwnedCard(m_cardID);
    // The exchange clears the mark and yields its old value, so a card seen before causes no save.
    if (card && std::exchange(card->isNew, false)) SaveCards();
}

void GameData::GM_UpgradeCardToLevel(int m_cardID, int level) {
    CardSaveData* card = OwnedCard(m_cardID);
    const Card_Entity* row = ListExtensions::Get(ExcelConfig::Instance().Card.Data, level);
    if (!card || !row) return;
    card->cardExp = Sum(card->cardExp, row->card_cost);
    SaveCards();
}

void GameData::DevRandomGetCards(int cardNum) {
    constexpr std::array Ids{102, 103, 104, 105, 151, 152, 153};
    OrderedMap<int, int> drawn;
    // Draws are counted per id first, so 102, 102, 151 reach AddNewCard as 2 and 1 and are saved
    // in one go.
    for (int i = 0; i < cardNum; ++i) ++drawn[Ids.at(Engine::Random::Range(0, static_cast<int>(Ids.size())))];
    AddNewCard(drawn);

    std::string line;
    for (const auto& [id, count] : drawn) line += Engine::Fmt("{0}:{1},", id, count);
    Engine::Log::Info("{}", line);
}

const std::vector<int>& GameData::BattleCard() { return Player()._battleCard; }

void GameData::AddBattleCard(int cardId) {
    Player()._battleCard.push_back(cardId);
    Save(ConstStrings::BattleCardData, BattleCard());
}

void GameData::SwitchBattaleCard(int newCardId, int oldCardId) {
    std::vector<int>& deck = Player()._battleCard;
    // Only the first match is replaced, and it keeps its place: 101, 102, 103 with 102 changed for
    // 105 becomes 101, 105, 103.
    const auto slot = std::find(deck.begin(), deck.end(), oldCardId);
    if (slot == deck.end()) return;
    *slot = newCardId;
    Save(ConstStrings::BattleCardData, deck);
}

const std::array<int, 5>& GameData::EnhanceData() { return Player()._enhanceData; }
// Asks the store, since the array in memory has values even when none were saved.
bool GameData::IsEnhanceDataExist() { return SaveStore::Current().KeyExists(ConstStrings::EnhanceData); }

void GameData::SetEnhanceData(const std::array<int, 5>& data) {
    Set(Player()._enhanceData, ConstStrings::EnhanceData, data);
}

void GameData::SetEnhanceData(int index, int value) {
    // An index outside the array throws here, before anything is saved.
    Player()._enhanceData.at(index) = value;
    Save(ConstStrings::EnhanceData, EnhanceData());
}

const std::array<float, 4>& GameData::EnhanceProfit() { return Player()._enhanceProfit; }

void GameData::SetEnhanceProfit(const std::array<float, 4>& profit) {
    Set(Player()._enhanceProfit, ConstStrings::EnhanceProfit, profit);
}

void GameData::SetEnhanceProfit(int index, float value) {
    Player()._enhanceProfit.at(index) = value;
    Save(ConstStrings::EnhanceProfit, EnhanceProfit());
}

const OrderedMap<int, BaseAttributeData>& GameData::AttributeData() { return Player()._attributeData; }

void GameData::SetAttributeData(const OrderedMap<int, BaseAttributeData>& data) {
    Set(Player()._attributeData, ConstStrings::AttributeData, data);
}

bool GameData::IsEnhanceRewardClaimed(int level) { return Holds(Player()._enhanceRewardClaimed, level); }

// Only records the claim, and each level once; the reward itself is not paid here.
void GameData::ClaimEnhanceReward(int level) {
    if (IsEnhanceRewardClaimed(level)) return;
    Player()._enhanceRewardClaimed.push_back(level);
    Save(ConstStrings::EnhanceRewardClaimed, Player()._enhanceRewardClaimed);
}

int GameData::LevelRewardClaimed() { return Player()._levelRewardClaimed; }

void GameData::SetLevelRewardClaimed(int id) {
    // The highest id is kept: after 5, a call with 3 changes nothing.
    if (id > LevelRewardClaimed()) Set(Player()._levelRewardClaimed, ConstStrings::LevelRewardClaimed, id);
}

bool GameData::IsRevelationSkillFirstShow() { return Player()._isRevelationSkillFirstShow; }

// The flag means that the skill is still to be shown for the first time, so showing it stores
// false.
void GameData::ShowRevelationSkill() {
    Set(Player()._isRevelationSkillFirstShow, ConstStrings::IsRevelationSkillFirstShow, false);
}

// Guides are stored by name: reordering GuideType keeps old saves valid, but renaming a member
// makes its guide count as unfinished.
bool GameData::IsGuideFinished(GuideType type) { return Holds(Player()._guideData, Engine::EnumName(type)); }

void GameData::FinishGuide(GuideType type) {
    if (IsGuideFinished(type)) return;
    Player()._guideData.emplace_back(Engine::EnumName(type));
    Save(ConstStrings::GuideData, Player()._guideData);
}

// Play time is not read from PlayerState; each read goes to the store, with 0 as the fallback.
int GameData::PlayTime() { return SaveStore::Current().Load(ConstStrings::PlayTime, 0); }
void GameData::SavePlayTime(int playTime) { Save(ConstStrings::PlayTime, playTime); }
