#pragma once

#include "game/weapons/bullets/LobbedBullet.h"

namespace Corvane::Larkspur {

/// A shard: it passes through monsters, and on the ground hurts and chills all within `damageRange`.
/// The scene registers the particle "Ice_BulletHitNova", authored for a radius of 1.
class BulletBehavior_Ice : public LobbedBullet {
public:
    BulletBehavior_Ice() : LobbedBullet(20) {}

    /// A monster that is alone in the burst takes `damageFactor` times the damage instead.
    void EnableSlam(float damageFactor);
    void EnableSlamSlowDown(float durationBonus);
    void EnableSpread(float range, float damageFactor);

private:
    void OnFixedUpdate() override { FlyAfterTarget(); }
    void OnEnemyHitted(RoleEntity& /*monster*/) override {}
    void OnObstacleHitted() override;

    void MakeRangeDamage() const;
    void MakeSpreadDamage() const;

    bool enableSlam = false;
    float slamDamage = 0;
    bool enableSlamSlowDown = false;
    float frostDruationBonus = 1;
    bool enableSpread = false;
    float spreadRange = 2;
    float spreadDamage = 0;
};

}  // namespace Corvane::Larkspur
