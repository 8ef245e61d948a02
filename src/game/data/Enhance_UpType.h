#pragma once

/// What a permanent enhancement improves. The number is its index in `GameData::EnhanceData`, and one more
/// than its index in `GameData::EnhanceProfit`.
enum class Enhance_UpType { Player_Atk = 1, Player_BaseHeart, Enemy_MoveSpeed, Enemy_SpawnInterval };
