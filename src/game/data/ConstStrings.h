/*
 * Names the entries under which the player's progress, settings and currencies are kept. GameData
 * writes through SaveStore under these keys, one whole value per key, so a list or map is replaced
 * in full at every change.
 */
#pragma once

#include <string_view>

/// The keys of the save store. Changing a text loses what players have saved under it.
namespace ConstStrings {

inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view CachedPaper = "CachedPaper";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view Exp = "Exp";
inline constexpr std::string_view PlayTime = "PlayTime";
inline constexpr std::string_view IsMusicOn = "IsMusicOn";
inline constexpr std::string_view IsSfxOn = "IsSfxOn";
inline constexpr std::string_view IsVibrationOn = "IsVibrationOn";
inline constexpr std::string_view IsRevelationSkillFirstShow = "IsRevelationSkillFirstShow";
inline constexpr std::string_view GuideData = "GuideData";
// Holds a pair of numbers, which GameData reads back as Level and Wave; PlayLevel is a single
// number.
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view PlayLevel = "PlayLevel";
inline constexpr std::string_view LevelRewardClaimed = "LevelRewardClaimed";
inline constexpr std::string_view EnhanceRewardClaimed = "EnhanceRewardClaimed";
inline constexpr std::string_view EnhanceData = "EnhanceData";
inline constexpr std::string_view EnhanceProfit = "EnhanceProfit";
inline constexpr std::string_view AttributeData = "AttributeData";
inline constexpr std::string_view HeroCardData = "HeroCardData";
inline constexpr std::string_view BattleCardData = "BattleCardData";
inline constexpr std::string_view InGameDifficulty = "InGameDifficulty";
inline constexpr std::string_view GlobalDifficulty = "GlobalDifficulty";
// The same entry as BattleCardData under a second name: saving under one overwrites the other.
inline constexpr std::string_view CollectionCardData = BattleCardData;

}  // namespace ConstStrings
