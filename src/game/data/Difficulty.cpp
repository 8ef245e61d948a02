// The difficulty operations of `GameData`.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "engine/services/SaveStore.h"
#include "game/data/BaseData.h"
#include "game/data/ConstStrings.h"
#include "game/data/GameData.h"

namespace {

// Offsets are in percent of the monsters' pace.
constexpr int LargestInGameOffset = 10;
// With an upper limit of 0, the global factor runs from 0.5 to 1 and can only ease a battle.
constexpr int LowestGlobalOffset = -50;

struct Difficulty {
    float _remoteDifficulty = 1;
    int _inGameDifficulty = 0;
    Engine::OrderedMap<int, int> _globalDifficulty;  ///< Offsets by map. Saved, but never read back.
    float globalDifficulty = 0;                      ///< The factor of the current battle.
};

Difficulty& Current() { return Engine::PerRun<Difficulty>(); }

// The cast comes before the division; in whole numbers -5 / 100 would be 0, and the factor 1
// instead of 0.95.
float FactorOf(int offset) { return static_cast<float>(offset) / 100 + 1; }

void SetInGameOffset(int offset) {
    // Clamped at each step, so nothing is stored up beyond the limit: 10 plus 3 stays 10, and 1
    // less is then 9.
    Current()._inGameDifficulty = std::clamp(offset, -LargestInGameOffset, LargestInGameOffset);
    Engine::Log::Info("局内游戏难度：{}", GameData::InGameDifficulty());
}

void SetGlobalOffset(int map, int offset) {
    Current()._globalDifficulty[map] = std::clamp(offset, LowestGlobalOffset, 0);
    Engine::SaveStore::Current().Save(ConstStrings::GlobalDifficulty, Current()._globalDifficulty);
}

}  // namespace

float GameData::InGameDifficulty() { return FactorOf(Current()._inGameDifficulty); }

void GameData::AddInGameDifficulty(int changes) {
    if (PlayLevel() >= BaseData::DifficultyActiveLevel) SetInGameOffset(Current()._inGameDifficulty + changes);
}

void GameData::ResetInGameDifficulty() { SetInGameOffset(0); }

// This is 0 until InitGlobalDifficulty has run, which must therefore come before the first batch:
// the spawner divides by the pace.
float GameData::GlobalDifficulty() { return Current().globalDifficulty; }

// A map without an offset gets 0, saved at once. The factor is then fixed for the battle.
void GameData::InitGlobalDifficulty(int map) {
    if (!Current()._globalDifficulty.Contains(map)) SetGlobalOffset(map, 0);
    Current().globalDifficulty = FactorOf(Current()._globalDifficulty.At(map));
    Engine::Log::Info("全局游戏难度：{}", GlobalDifficulty());
}

// Changes the stored offset only: from 0, a change of -5 leaves the running battle's factor as it
// is, and the next InitGlobalDifficulty makes it 0.95.
void GameData::AddGlobalDifficulty(int map, int changes) {
    if (map < BaseData::DifficultyActiveLevel) return;
    SetGlobalOffset(map, Current()._globalDifficulty.ValueOrDefault(map) + changes);
    Engine::Log::Info("全局游戏难度：{}", Engine::QualifiedTypeName(typeid(Current()._globalDifficulty)));
}

void GameData::ResetGlobalDifficulty(int map) { SetGlobalOffset(map, 0); }

float GameData::RemoteDifficulty() { return Current()._remoteDifficulty; }
void GameData::SetRemoteDifficulty(float factor) { Current()._remoteDifficulty = factor; }
