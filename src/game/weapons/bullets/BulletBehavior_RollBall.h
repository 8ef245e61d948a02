#pragma once

#include <vector>

#include "corvane/tween/TweenCase.h"
#include "game/weapons/BulletBehavior_Base.h"

class RoadEntity;

namespace Engine {
class NavAgent;
}

namespace Corvane::Larkspur {

/// A ball that is tossed onto the road and rolls towards the spawn point, hitting each monster once. It ends
/// with its path or its hits, and has no life time.
///
/// The root also carries a disabled `NavAgent`. The root rides on the road and
/// only turns about y, so lift the collider and the model by the radius and let the model spin by itself.
/// The scene registers the particle "SurfaceExplosionWood", authored for a radius of 1.
class BulletBehavior_RollBall : public BulletBehavior_Base {
public:
    // Units a second, and how quickly the speed follows them.
    float moveSpeed = 10;
    float slopeMaxSpeed = 30;
    float speedAdjustRatio = 5;
    float decelAdjustRatio = 2;
    // For a monster that is knocked back.
    float drag = 1;
    float torqueStrength = 10;
    bool debugGroundRay = false;

    void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Engine::Ref<RoleEntity> target,
                    float autoDisableTime) override;

    /// Takes the number of hits from the weapon.
    void EnablePenetration();
    void EnableKnockback(float chance, float force, float distance, Engine::Vec2 awayForce);
    /// A hit that fails to knock back strikes twice, for two of the ball's hits.
    void EnableKnockbackCombo() { enableKnockbackCombo = true; }
    void EnablePerCellDamage(int maxCells, float damageFactor);
    void EnableSlopeDamage(float damageFactor);
    using BulletBehavior_Base::EnableExplosion;
    void EnableExplosion(float range, float damageFactor);
    void EnableExtraExplosion(int cells, float damageFactor);

private:
    static constexpr float groundCheckHeight = 2;
    static constexpr float groundCheckDistance = 5;

    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnEnemyHitted(RoleEntity& monster) override;
    void OnObstacleHitted() override {}

    Engine::Routine MoveToTarget();
    std::vector<Engine::ObjectRef> GetRollPath() const;
    void CheckGround();
    void EaseSpeed();
    /// Road ids fall by one per cell along a roll. Negative until the ball has found the road.
    int CellsRolled() const { return firstRoadId - currentRoadId; }
    float HitDamage() const;
    bool TryKnockback(RoleEntity& monster) const;
    void MakeExplosionDamage(Engine::Vec3 position) const;

    bool enablePenetration = false;
    int penetrationCount = 0;  ///< Hits left.
    int maxPenetrationCount = 0;
    float knockbackChance = -1;
    float knockbackForce = 10;
    float knockbackDistance = 0.2F;
    Engine::Vec2 knockAwayForce{40, 20};
    bool enableKnockbackCombo = false;
    bool enablePerCellDamage = false;
    int maxCellDamageCount = 1;
    float perCellDamage = 1;
    bool enableSlopeDamage = false;
    float slopeDamage = 0;
    bool enableExplosion = false;
    float explosionRange = 5;
    float explosionDamage = 1;
    bool enableExtraExplosion = false;
    int extraExplosionCell = 0;
    float extraExplosionDamage = 0;

    float currentSpeed = 0;
    bool isSlope = false;
    int currentRoadId = 0;
    int firstRoadId = -1;
    std::vector<MonsterRef> hittedRoles;
    std::vector<MonsterRef> comboHittedRoles;  ///< Never read.
    Engine::Ref<RoadEntity> LastRoad;          ///< Never read.
    Engine::Ref<Engine::NavAgent> agent;
    TweenHandle m_toss;
};

}  // namespace Corvane::Larkspur
