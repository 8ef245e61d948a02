/*
 * Indexes the road cells among the object's children by id and by grid position, and answers
 * lookups on them. Init must run before the lookups. IndexByPosition keeps one cell per column,
 * the highest, while roadIDCells keeps them all, and CellBefore steps back along the road through
 * CellNear.
 */
#include "game/battle/roads/RoadManager.h"

#include <algorithm>

#include "game/battle/roads/RoadEntity.h"

using namespace Engine;

void RoadManager::Init() {
    for (const ObjectRef& child : Object().Children()) {
        const Ref<RoadEntity> cell = child->Get<RoadEntity>();
        if (!cell) continue;
        // IndexByPosition reads this position, so it is set first.
        cell->RoadCellPos = GetRoadCellPos(child->Position());
        roadIDDict.TryAdd(cell->roadID, cell);
        roadIDCells[cell->roadID].emplace_back(cell);
        if (cell->attckIconNode) cell->attckIconNode->SetActive(false);
        IndexByPosition(*cell);
    }
}

void RoadManager::IndexByPosition(RoadEntity& cell) {
    const Vec3i position = cell.RoadCellPos;
    const Vec2i column{position.x, position.z};
    if (const Ref<RoadEntity> known = TopCell(column)) {
        if (known->RoadCellPos.y == position.y) {
            Log::Error("重复的路点：{} 和 {} ", cell.Object().Name(), known->Object().Name());
        }
        if (known->RoadCellPos.y >= position.y) return;
        // TopCell takes a level from roadXZDict and expects a cell at that level in roadPosDict,
        // so the two change together and the lower cell's entry goes.
        roadPosDict.Erase(known->RoadCellPos);
    }
    roadXZDict[column] = position.y;
    roadPosDict[position] = cell;
}

Vec3i RoadManager::GetRoadCellPos(Vec3 position) {
    // For example, (24, 12, -9) becomes (2.4, 2.4, -0.9) and then (2, 2, -1).
    const Vec3 cells = position / RoadSize;
    return {RoundToInt(cells.x), RoundToInt(cells.y), RoundToInt(cells.z)};
}

Ref<RoadEntity> RoadManager::TopCell(Vec2i column) const {
    const int* level = roadXZDict.Find(column);
    return level ? roadPosDict.At(Vec3i{column.x, *level, column.y}) : nullptr;
}

Ref<RoadEntity> RoadManager::CellNear(int id, Vec3 position) const {
    const auto* cells = roadIDCells.Find(id);
    if (!cells) return nullptr;
    // The branches of a fork lie apart, so a cell's neighbour on its own branch is nearer than any other.
    return *std::ranges::min_element(*cells, {}, [position](const Ref<RoadEntity>& cell) {
        return SqrDistance(cell->Object().Position(), position);
    });
}

Ref<RoadEntity> RoadManager::CellBefore(const RoadEntity& cell) const {
    return CellNear(cell.roadID - 1, cell.Object().Position());
}
