#pragma once

/// Tuning that is not in a table. A "level" here is a map number.
namespace BaseData {

inline constexpr int StartSiliver = 100;
/// Of skill cards, in one battle.
inline constexpr int RerollTimes = 3;
inline constexpr int RerollActiveLevel = 3;
inline constexpr int TimeSpeedTipUnlockLevel = 0;
inline constexpr int EnhanceUnlockLevel = 1;

/// On earlier maps the difficulty never moves.
inline constexpr int DifficultyActiveLevel = 6;
// Changes of the monsters' pace, in percent.
inline constexpr int GlobalDifficulty_Fail = -5;
inline constexpr int InGameDifficulty_PassWave = 0;
inline constexpr int InGameDifficulty_BaseDamaged = -1;

}  // namespace BaseData
