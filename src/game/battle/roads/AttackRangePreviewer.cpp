/*
 * Computes the road cells that a hero covers from a platform and switches their icons on and off.
 * ShowPreview clears the old result, lets CoverByDistance test the grid's cells or CoverByRolling
 * follow the ball along the road, and then sorts what was found by road id. The coverage and the
 * cells whose icons are lit are kept in separate lists, so a recalculation without display leaves
 * the icons as they are.
 */
#include "game/battle/roads/AttackRangePreviewer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/heroes/WeaponBehavior_RollBall.h"

using namespace Engine;

namespace {

constexpr std::array RollDirections{Vec2i{0, 1}, Vec2i{0, -1}, Vec2i{1, 0}, Vec2i{-1, 0}};

bool Holds(const std::vector<ObjectRef>& cells, const ObjectRef& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Whether a hero reaches a cell that is `dx` and `dz` columns away and `drop` levels below it.
bool Reaches(RoleType hero, int range, int dx, int dz, int drop) {
    const int farthest = std::max(dx, dz);
    if (farthest == 0) return false;
    switch (hero) {
        // Height shifts the limit by at most one cell: with a range of 3, a drop of 2 makes it 4,
        // and a cell above the tile makes it 2.
        case RoleType::Archer: return dx + dz <= range + std::clamp(drop, -1, 1);
        case RoleType::Chain: return dx + dz <= range;
        case RoleType::Explosive:
        case RoleType::Ice:
        case RoleType::Critical: return farthest <= range;
        case RoleType::Throw: return farthest > 1 && farthest <= range;
        case RoleType::Fire: return (dx == 0 || dz == 0) && farthest <= range && std::abs(drop) <= 1;
        default: return false;
    }
}

Ref<Corvane::Larkspur::WeaponBehavior_RollBall> BallWeaponOnBoard() {
    const auto tile = BuildingManager::Instance().BuildingDic().ValueOrDefault(RoleType::RollBall);
    if (!tile || !tile->RoleEntity()) return {};
    return tile->RoleEntity()->Weapon().As<Corvane::Larkspur::WeaponBehavior_RollBall>();
}

}  // namespace

void AttackRangePreviewer::ShowPreview(const SceneObject& roleCell, RoleType roleType, int atk_cell,
                                       bool isShowPreview) {
    AttackCells.clear();
    ExtraAttackCells.clear();
    RollBallAttackCells.Clear();
    roadEntities.clear();

    // A platform's top is one level above the roads that count as level with it.
    const Vec3i tile = RoadManager::GetRoadCellPos(roleCell.Position()) - Vec3i{0, 1, 0};
    if (roleType == RoleType::RollBall) {
        CoverByRolling(tile, atk_cell);
    } else {
        CoverByDistance(tile, roleType, atk_cell);
    }
    // Ids rise towards the crystal, so the highest comes first, and BuildingEntity::GetTarget
    // relies on this order. Cells with equal ids keep the order in which they were found.
    std::ranges::stable_sort(roadEntities, std::greater{}, [](const Ref<RoadEntity>& cell) { return cell->roadID; });
    if (isShowPreview) ShowIcons();
}

void AttackRangePreviewer::CancelPreview() {
    isPreviewing = false;
    for (const Ref<RoadEntity>& cell : std::exchange(m_shownCells, {})) cell->ShowAttackIcon(false, false);
}

void AttackRangePreviewer::ShowIcons() {
    CancelPreview();
    isPreviewing = true;
    // A copy, because a later ShowPreview without display refills roadEntities while these icons
    // stay lit.
    m_shownCells = roadEntities;
    for (const Ref<RoadEntity>& cell : m_shownCells)
        cell->ShowAttackIcon(true, Holds(ExtraAttackCells, cell->Object()));
}

void AttackRangePreviewer::CoverByDistance(Vec3i tile, RoleType roleType, int range) {
    for (const auto& [position, cell] : RoadManager::Instance().roadPosDict) {
        if (cell->roadID == RoadEntity::NoneRoadID) continue;
        const int dx = std::abs(position.x - tile.x);
        const int dz = std::abs(position.z - tile.z);
        // A slope at most one level off counts as level, so it neither lengthens nor shortens an
        // archer's reach.
        const bool countsAsLevel = cell->IsSlope() && std::abs(tile.y - position.y) <= 1;
        const int drop = countsAsLevel ? 0 : tile.y - position.y;
        if (Reaches(roleType, range, dx, dz, drop))
            AddAttckRoad(*cell, roleType == RoleType::Archer && dx + dz > range);
    }
}

void AttackRangePreviewer::AddAttckRoad(RoadEntity& cell, bool isExtra) {
    AttackCells.emplace_back(cell.Object());
    roadEntities.emplace_back(cell);
    if (isExtra) ExtraAttackCells.emplace_back(cell.Object());
}

void AttackRangePreviewer::CoverByRolling(Vec3i tile, int range) {
    const auto weapon = BallWeaponOnBoard();
    slopeRollCellCount = weapon ? weapon->SlopeRollCellCount() : defaultSlopeRollCellCount;
    for (const Vec2i direction : RollDirections) SimulateRoll(tile, direction, range);

    // What one direction gains on a slope is no bonus if another reaches it anyway.
    for (const auto& [direction, cells] : RollBallAttackCells) {
        // The first `range` cells of a path need no bonus. With a range of 3, a cell that is
        // fourth in one direction but second in another leaves the extra list here.
        for (int i = 0; i < std::min(range, static_cast<int>(cells.size())); ++i)
            std::erase(ExtraAttackCells, cells[i]);
    }
}

// The ball drops onto the neighbouring road and rolls against the monsters, one cell at a time, on the branch
// of a fork that it dropped onto.
void AttackRangePreviewer::SimulateRoll(Vec3i tile, Vec2i direction, int range) {
    const RoadManager& grid = RoadManager::Instance();
    const Ref<RoadEntity> start = grid.TopCell(Vec2i{tile.x, tile.z} + direction);
    if (!start || start->roadID == RoadEntity::NoneRoadID) return;
    const int rise = start->RoadCellPos.y - tile.y;
    if (start->IsSlope() ? std::abs(rise) > 1 : rise > 0) return;

    std::vector<ObjectRef> path;
    int budget = range;
    for (Ref<RoadEntity> cell = start; budget > 0 && cell; cell = grid.CellBefore(*cell)) {
        // The path's size is still this cell's index, so cells from index `range` on are extra.
        // One that another direction has listed already is not listed twice.
        AddAttckRoad(*cell, std::ssize(path) >= range && !Holds(ExtraAttackCells, cell->Object()));
        path.emplace_back(cell->Object());
        // A flat cell costs one, while a slope costs one and gives back slopeRollCellCount. With a
        // range of 3 and a count of 1, the cells flat, slope, flat, flat leave 2, 2, 1 and 0: four
        // cells, the fourth an extra one. The id falls with each step, so even a budget that grows
        // ends where the road does.
        budget += cell->IsSlope() ? slopeRollCellCount - 1 : -1;
    }
    if (!path.empty()) RollBallAttackCells[direction] = std::move(path);
}
