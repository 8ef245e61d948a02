#pragma once

#include <array>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/GuideType.h"

/// An owned hero card.
struct CardSaveData {
    int cardNum = 0;  ///< Spare copies.
    int cardExp = 0;  ///< Copies spent on upgrades, from which the card's level follows.
    bool isNew = false;

    bool operator==(const CardSaveData&) const = default;

    static void SaveFields(auto& self, auto&& field) {
        field("cardNum", self.cardNum);
        field("cardExp", self.cardExp);
        field("isNew", self.isNew);
    }
};

/// What a hero brings into battle.
struct BaseAttributeData {
    int lv = 0;      ///< The card's level.
    float atk1 = 0;  ///< The attack after card level and enhancement.

    bool operator==(const BaseAttributeData&) const = default;

    static void SaveFields(auto& self, auto&& field) {
        field("lv", self.lv);
        field("atk1", self.atk1);
    }
};

/// All that is known about the player. It lives in memory for the run, and every change is saved at once;
/// an `Engine::SaveBatch` around several changes makes them land together.
class GameData {
public:
    GameData() = delete;

    /// Loads the save, once a run: after the tables, and before everything else here. A saved id that the
    /// tables do not have gives way to the nearest that they do, so no reader has to expect one.
    static void Init();

    // Currencies. Spending more than there is does nothing; a change of gold dispatches `OnGoldChanged`.

    static int Gold();
    static void GoldIncrease(int gold);
    static void GoldConsume(int gold);
    static bool IsGoldEnough(int gold);

    static int Gem();
    static void GemIncrease(int amount);
    static bool GemCosume(int amount);
    static bool IsGemEnough(int amount);

    /// Starts every run at 0.
    static int Money();
    static void MoneyIncrease(int money);
    static bool MoneyConsume(int money);
    static bool IsMoneyEnough(int money);

    // Switches

    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsSfxOn();
    static void SetIsSfxOn(bool on);
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool on);

    // Progress

    /// The map chosen for the next battle.
    static int PlayLevel();
    static void SetPlayLevel(int map);
    /// The highest map unlocked.
    static int Level();
    /// The most waves survived on that map.
    static int Wave();
    /// Unlocks `amount` more maps, unless map `max` is unlocked already.
    static void LevelWin(int amount, int max);
    /// Records a result if it is the best so far.
    static void TrySaveLevel(int level, int wave);

    // Hero cards, by hero id. An operation on a card that is not owned does nothing.

    /// In the order in which they were gained.
    static const Engine::OrderedMap<int, CardSaveData>& HeroCardData();
    /// The first copy of a card is the card itself; the others are spares.
    static void AddNewCard(int m_cardID, int m_cardNum);
    static void AddNewCard(const Engine::OrderedMap<int, int>& cardData);
    /// Spends spare copies, if there are enough.
    static void UpgradeCard(int m_cardID, int m_cardCost);
    /// Clears the new mark.
    static void UpdateCardNew(int m_cardID);
    /// Credits the cost of one card level as spent.
    static void GM_UpgradeCardToLevel(int m_cardID, int level);
    static void DevRandomGetCards(int cardNum);

    // The deck: hero ids in slot order.

    static const std::vector<int>& BattleCard();
    static void AddBattleCard(int cardId);
    static void SwitchBattaleCard(int newCardId, int oldCardId);

    // Enhancements and rewards

    /// Ids of `Enhance` rows, or 0: the last one bought, then the last one of each `Enhance_UpType`.
    static const std::array<int, 5>& EnhanceData();
    static void SetEnhanceData(const std::array<int, 5>& data);
    static void SetEnhanceData(int index, int value);
    /// Whether an enhancement was ever bought.
    static bool IsEnhanceDataExist();

    /// The attack factor, extra crystal life, monster speed divisor and spawn interval factor.
    /// All are 0 until `EnhanceManager` has worked them out.
    static const std::array<float, 4>& EnhanceProfit();
    static void SetEnhanceProfit(const std::array<float, 4>& profit);
    static void SetEnhanceProfit(int index, float value);

    /// By hero id. Empty in every run until `EnhanceManager` has worked it out.
    static const Engine::OrderedMap<int, BaseAttributeData>& AttributeData();
    static void SetAttributeData(const Engine::OrderedMap<int, BaseAttributeData>& data);

    static bool IsEnhanceRewardClaimed(int level);
    static void ClaimEnhanceReward(int level);

    /// The id of the last `RewardProgress` row claimed. It only rises.
    static int LevelRewardClaimed();
    static void SetLevelRewardClaimed(int id);

    static bool IsRevelationSkillFirstShow();
    static void ShowRevelationSkill();

    // Guides

    static bool IsGuideFinished(GuideType type);
    static void FinishGuide(GuideType type);

    // Play time, in whole minutes

    static int PlayTime();
    static void SavePlayTime(int playTime);

    // Difficulty: three factors on the monsters' pace. Changes are in percent, and are ignored on maps
    // before `BaseData::DifficultyActiveLevel`.

    /// Follows how the current battle goes, from 0.9 to 1.1.
    static float InGameDifficulty();
    static void AddInGameDifficulty(int changes);
    static void ResetInGameDifficulty();

    /// Eases a map that was failed in this run, from 0.5 to 1. It is fixed by `InitGlobalDifficulty`, so a
    /// change shows in the map's next battle.
    static float GlobalDifficulty();
    static void InitGlobalDifficulty(int map);
    static void AddGlobalDifficulty(int map, int changes);
    static void ResetGlobalDifficulty(int map);

    static float RemoteDifficulty();
    static void SetRemoteDifficulty(float factor);
};
