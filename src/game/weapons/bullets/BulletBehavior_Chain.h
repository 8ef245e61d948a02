#pragma once

#include <vector>

#include "game/weapons/BulletBehavior_Base.h"

namespace Corvane::Larkspur {

/// A homing bolt that passes through scenery and bounces from monster to monster.
/// The scene registers the particle "BulletHit_Thunder", which plays at a monster's feet.
class BulletBehavior_Chain : public BulletBehavior_Base {
public:
    void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Engine::Ref<RoleEntity> target,
                    float autoDisableTime) override;

    void SetLink(int count) { linkCount = count; }
    /// When the chain ends, lightning strikes its first target for `mult` times the bolt's damage.
    void EnableLightning(float mult);

private:
    static constexpr float lightningBounceRange = 8;

    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnEnemyHitted(RoleEntity& monster) override;
    void OnObstacleHitted() override {}

    void FlyToAim();
    void GetNewTarget();
    Engine::Ref<RoleEntity> FindNextLink(const RoleEntity& justHit) const;
    void OnAttackFinish();
    void OnThunderActive(Engine::Vec3 position) const;

    int linkCount = 3;  ///< Hits left.
    std::vector<MonsterRef> hittedEnemies;
    bool isLightningEnabled = false;
    float lightningAtkMult = 0;
    MonsterRef aimingTarget;  ///< `currentTarget` stays the first one.
    bool m_arrived = false;   ///< The last step ended on the aim, and no contact has come of it.
    Engine::Pose m_pose;      ///< In the world, as the last step left it.
};

}  // namespace Corvane::Larkspur
