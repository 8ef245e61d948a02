#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "orra/common/SingletonMono.h"

struct RewardEnhance_Entity;
struct RewardProgress_Entity;

/// Copies of cards by hero id, in the order in which each hero was first drawn.
using CardPack = Engine::OrderedMap<int, int>;

/// Turns the saved cards and enhancements into the numbers that a battle reads, and performs the card
/// operations of the menus. It stores nothing itself: all goes through `GameData`.
class EnhanceManager : public Orra::Common::SingletonMono<EnhanceManager> {
public:
    static constexpr int DeckSize = 4;

    /// Whether the save lacks the cards, the deck or the factors that a battle needs, as it does before
    /// the first start and after one that was cut short.
    static bool NeedsSetUp();

    /// Grants the cards that are due, fills the deck and computes the factors and attacks.
    void Init(bool isMain);

    bool IsMain() const { return m_isMain; }
    int MaxCardLevel() const { return m_maxCardLevel; }
    int MaxEnhanceLevel() const { return m_maxEnhanceLevel; }
    const Engine::OrderedMap<int, BaseAttributeData>& AttributeData() const { return m_attributeData; }
    const std::vector<float>& EnhanceCurLevelProfit() const { return m_enhanceCurLevelProfit; }
    // These two are kept up in the menu scene only.
    const std::vector<int>& CanLevelUpCards() const { return m_canLevelUpCards; }
    bool CanEnhance() const { return m_canEnhance; }

    void RefreshAllCardsCanLevelUp();
    void RefreshCardsCanLevelUp(int heroId);
    void RefreshCanEnhance();
    void OnCardLevelUp(int heroId);
    /// `kind` is the number of an `Enhance_UpType`.
    void OnEnhanceLevelUp(int kind);

    /// 0 for a hero that is not owned.
    int GetCardLevel(int heroId) const;
    /// The copies that the card's next level costs, if it has one and the player has that many to spare.
    std::optional<int> AffordableUpgradeCost(int heroId) const;
    /// The attack at the card's next level, and 0.
    std::optional<std::array<float, 2>> SimulateCardLevelUp(int heroId) const;

    /// Gives `cardCount` copies, spread at random over `typeCount` of the owned heroes.
    CardPack OpenCardsPack(int typeCount, int cardCount);
    void ClaimProgressReward(const RewardProgress_Entity* reward);
    void ClaimEnhanceReward(const RewardEnhance_Entity* reward);
    void DevOpenCardsPack(int cardCount);

    /// Shuffles `list` and returns its first `count` items.
    template <class T>
    static std::vector<T> GetUniqueRandom(std::vector<T>& list, int count) {
        const int size = static_cast<int>(list.size());
        if (count < 0 || count > size) throw std::invalid_argument("参数有误");
        for (int i = size - 1; i >= 0; --i) std::swap(list[i], list[Engine::Random::Range(0, i + 1)]);
        return {list.begin(), list.begin() + count};
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitExcelData();
    void InitCardData();
    void InitEnhanceProfit(int kind);
    void InitAttributeData(int heroId);
    void RebuildAttributeData();
    void RefreshUpgradeTip() const;
    void PresentReward(const CardPack& cards, int gold);

    int m_maxCardLevel = 0;
    int m_maxEnhanceLevel = 0;
    Engine::OrderedMap<int, BaseAttributeData> m_attributeData;
    std::vector<int> m_canLevelUpCards;
    std::array<float, 4> m_enhanceTotalProfit{};
    std::vector<float> m_enhanceCurLevelProfit;
    bool m_canEnhance = false;
    bool m_isMain = false;
};
