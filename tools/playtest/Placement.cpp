#include "playtest/Placement.h"

#include <algorithm>
#include <cmath>

#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float LeastGain = 0.2F;

/// On a fork, each branch carries half of the monsters.
float ShareOfMonsters(const RoadEntity& cell) {
    const auto& road = RoadManager::Instance().roadPosDict;
    const auto branches =
        std::count_if(road.begin(), road.end(), [&](const auto& entry) { return entry.second->roadID == cell.roadID; });
    return 1 / static_cast<float>(branches);
}

/// What a tile's hero would be worth on a platform. The first few cells that it covers count the most.
float WorthOn(const BuildingEntity& tile, const SceneObject& platform) {
    if (!tile.RoleEntity()) return 0;
    AttackRangePreviewer range;  // Not the tile's own, which the hero aims by.
    range.ShowPreview(platform, tile.RoleType(), tile.RoleEntity()->Weapon()->AtkCell(), false);
    float cells = 0;
    for (const Ref<RoadEntity>& cell : range.RoadEntities()) cells += ShareOfMonsters(*cell);
    return static_cast<float>(tile.Level()) * std::sqrt(cells);
}

float GainOfSwapping(const BuildingEntity& a, const BuildingEntity& b) {
    return WorthOn(a, b.Platform()) + WorthOn(b, a.Platform()) - WorthOn(a, a.Platform()) - WorthOn(b, b.Platform());
}

}  // namespace

std::optional<TileSwap> BestSwap() {
    const BuildingManager& board = BuildingManager::Instance();
    std::optional<TileSwap> best;
    float bestGain = LeastGain;
    for (const auto& [hero, from] : board.BuildingDic()) {
        if (!from->RoleEntity()) return std::nullopt;  // It is still arriving, and its range is not known.
        for (const Ref<BuildingEntity>& to : board.BuildingEntities) {
            const float gain = GainOfSwapping(*from, *to);
            if (gain <= bestGain) continue;
            bestGain = gain;
            best = {from, to};
        }
    }
    return best;
}

}  // namespace Playtest
