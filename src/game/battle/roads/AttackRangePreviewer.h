#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "game/data/RoleType.h"

class RoadEntity;

/// Works out which road cells a tile's hero covers, and shows them to the player.
class AttackRangePreviewer final : public Engine::Component {
public:
    /// How many cells a slope gives back to a rolling ball, while no `RollBall` hero says otherwise.
    int defaultSlopeRollCellCount = 1;

    // The result of the last `ShowPreview`.
    std::vector<Engine::ObjectRef> AttackCells;       ///< In the order found.
    std::vector<Engine::ObjectRef> ExtraAttackCells;  ///< Those reached only through a bonus.
    /// `RollBall` only: the cells in rolling order, by the direction (dx, dz) in which the ball leaves.
    Engine::OrderedMap<Engine::Vec2i, std::vector<Engine::ObjectRef>> RollBallAttackCells;

    /// The covered cells, nearest the crystal first.
    const std::vector<Engine::Ref<RoadEntity>>& RoadEntities() const { return roadEntities; }
    bool IsPreviewing() const { return isPreviewing; }

    /// Covers the cells that a hero with a range of `atk_cell` reaches from the platform `roleCell`.
    /// With `isShowPreview` their icons replace those that this previewer shows.
    void ShowPreview(const Engine::SceneObject& roleCell, RoleType roleType, int atk_cell, bool isShowPreview);
    /// Hides every icon that it shows, even if the coverage has changed since.
    void CancelPreview();

private:
    void CoverByDistance(Engine::Vec3i tile, RoleType roleType, int range);
    void AddAttckRoad(RoadEntity& cell, bool isExtra);
    void CoverByRolling(Engine::Vec3i tile, int range);
    void SimulateRoll(Engine::Vec3i tile, Engine::Vec2i direction, int range);
    void ShowIcons();

    bool isPreviewing = false;
    int slopeRollCellCount = 0;
    std::vector<Engine::Ref<RoadEntity>> roadEntities;
    std::vector<Engine::Ref<RoadEntity>> m_shownCells;
};
