#pragma once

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
    /// The first cell of each id.
    Engine::OrderedMap<int, Engine::Ref<RoadEntity>> roadIDDict;

    void Init();

    /// The nearest grid position; halves go to the even neighbour.
    static Engine::Vec3i GetRoadCellPos(Engine::Vec3 position);
    /// The highest cell of the column (x, z), or none.
    Engine::Ref<RoadEntity> TopCell(Engine::Vec2i column) const;

private:
    void IndexByPosition(RoadEntity& cell);
};
