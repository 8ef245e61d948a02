#pragma once

#include <string>

#include "game/data/GameData.h"

struct Tables;

/// The saved values behind `GameData`, which is their only user.
struct PlayerState {
    int _money = 0;
    int _gem = 0;
    int _gold = 0;
    bool _isMusicOn = false;
    bool _isSfxOn = false;
    bool _isVibrationOn = false;
    int _playLevel = 0;
    std::array<int, 2> _levelData{};  ///< The highest map, and the best wave on it.
    bool _isRevelationSkillFirstShow = true;
    std::array<int, 5> _enhanceData{};
    std::array<float, 4> _enhanceProfit{};
    Engine::OrderedMap<int, BaseAttributeData> _attributeData;
    std::vector<int> _enhanceRewardClaimed;
    std::vector<int> _battleCard;
    Engine::OrderedMap<int, CardSaveData> _cardCatalogData;
    int _levelRewardClaimed = 0;
    std::vector<std::string> _guideData;

    /// Cards of heroes that the tables do not have: hidden from the game, but saved along with the others.
    Engine::OrderedMap<int, CardSaveData> unknownCards;

    /// Reads the store. Money and attributes are saved, but never read back.
    void Load();
    /// Replaces saved ids that the tables do not have, in memory, and has the store keep what was saved.
    /// An empty table has no say.
    void FitTo(const Tables& tables);
};
