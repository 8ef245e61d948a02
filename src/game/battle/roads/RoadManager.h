#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "orra/common/SingletonMono.h"

class RoadEntity;

/// The road grid: its object's children are the map's road cells.
class RoadManager final : public Orra::Common::SingletonMono<RoadManager> {
public:
    /// The size of a grid cell; its height is one level.
    static constexpr Engine::Vec3 RoadSize{10, 5, 10};
    static constexpr Engine::Vec3 AttackRangeSize{10, 8, 10};
    static constexpr float AttackRangeCenterY = 4;

    /// The highest cell of each column, by grid position.
    Engine::OrderedMap<Engine::Vec3i, Engine::Ref<RoadEntity>> roadPosDict;
    /// The level of the highest cell of each column (x, z).
    Engine::OrderedMap<Engine::Vec2i, int> roadXZDict;
    /// The first cell of each id. On a fork that is the cell of one branch only, so it names no place there.
    Engine::OrderedMap<int, Engine::Ref<RoadEntity>> roadIDDict;
    /// Every cell of each id, in child order: one, or one on each branch of a fork.
    Engine::OrderedMap<int, std::vector<Engine::Ref<RoadEntity>>> roadIDCells;

    void Init();

    /// The nearest grid position; halves go to the even neighbour.
    static Engine::Vec3i GetRoadCellPos(Engine::Vec3 position);
    /// The highest cell of the column (x, z), or none.
    Engine::Ref<RoadEntity> TopCell(Engine::Vec2i column) const;
    /// The cell of an id nearest a point, which keeps to the branch of a fork that the point is on; the first
    /// of the id where two are as near. None when no cell has the id.
    Engine::Ref<RoadEntity> CellNear(int id, Engine::Vec3 position) const;
    /// The next cell towards the spawn point, along the road from this one. On a fork it keeps to the branch
    /// of this cell; where the branches meet it takes the first.
    Engine::Ref<RoadEntity> CellBefore(const RoadEntity& cell) const;

private:
    void IndexByPosition(RoadEntity& cell);
};
