#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/data/RoleType.h"

namespace Engine {
class Cue;
}

namespace Corvane::Larkspur {
class EnemyDetector;
}

class AttackRangePreviewer;
class RoleEntity;

/// A tile: it holds the units of one hero type and finds their targets. Its parent is the platform on
/// which it stands.
class BuildingEntity final : public Engine::Component {
public:
    /// Where a tile stands, from the middle of its platform's top.
    static constexpr Engine::Vec3 AbovePlatform{0, 1, 0};

    /// One child per tile level. Their children are the points at which the units stand, each named
    /// with two characters and the model level shown there: "Lv2".
    Engine::ObjectRef LevelNode;
    Engine::ObjectRef playersRoot;  ///< The units' parent, a child of the tile; it follows a drag.
    Engine::Ref<Engine::Cue> CueHighlightFeedback;
    std::string buyEffect = "Fx_BuyTrail";
    std::string levelUpEffect = "Fx_UpgradeTrail";

    Engine::Ref<::AttackRangePreviewer> AttackRangePreviewer;  ///< Found by `Init`.

    void Init();
    /// Gives an empty tile its hero type and its first level.
    void SpwanNewHero(::RoleType type);
    /// The level rises at once; the units follow when the purchase's trail has arrived.
    void LevelUp();
    /// Moves the tile onto another platform.
    void SetRole(Engine::SceneObject& newHighPlatform);
    void UpdateAttackRange();
    /// Covers, and shows, the cells that this tile's hero would reach from a platform.
    void PreviewRangeFrom(const Engine::SceneObject& platform);
    /// Shows the platform's ground for the hero's level.
    void UpgradeGroundColor() const;
    void ResetEnemyDetector() {}

    // Targets are the covered monsters that are alive and on their feet, those nearest the crystal first.

    /// Looks no further than the foremost covered cell that holds any monster.
    Engine::ObjectRef GetTarget() const;
    std::vector<Engine::ObjectRef> GetTargets() const;
    /// The grid direction (x, z) that is closest to a vector.
    static Engine::Vec2i GetDirection(Engine::Vec3 vector);
    /// The grid direction towards a point, which is kept for `GetTargetDirectionEnemies`.
    Engine::Vec2i GetAtkDirection(Engine::Vec3 target);
    /// The targets in the tile's row or column, at most `atkCell` cells away in the kept direction.
    std::vector<Engine::ObjectRef> GetTargetDirectionEnemies(int atkCell) const;

    /// In order of creation.
    const std::vector<Engine::Ref<::RoleEntity>>& RoleEntites() const { return roleEntities; }
    /// The first unit; none while the tile is empty, and for a moment after its first purchase.
    Engine::Ref<::RoleEntity> RoleEntity() const { return roleEntity; }
    ::RoleType RoleType() const { return roleType; }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    int MaxLevel() const { return maxLevel; }
    bool IsMaxLevel() const { return level == maxLevel; }
    Engine::SceneObject& Platform() const { return *Object().Parent(); }
    Engine::Ref<Corvane::Larkspur::EnemyDetector> EnemyDetector() const { return enemyDetector; }

private:
    Engine::Routine RaiseUnits();
    void SendTrail(Engine::Vec3 destination) const;
    void AddUnit();
    void PlaceUnit(::RoleEntity& unit, const Engine::SceneObject& point) const;
    int AtkCell() const;

    int level = 0;  ///< 0 while empty.
    int maxLevel = 0;
    ::RoleType roleType = ::RoleType::None;
    Engine::Ref<::RoleEntity> roleEntity;
    std::vector<Engine::Ref<::RoleEntity>> roleEntities;
    Engine::Ref<Corvane::Larkspur::EnemyDetector> enemyDetector;
    Engine::RoutineHandle m_levelUp;
    Engine::Vec2i atkDirection{};
};
