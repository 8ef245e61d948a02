#pragma once

#include "game/weapons/bullets/LobbedBullet.h"

namespace Corvane::Larkspur {

/// A bomb: it passes through monsters, and on the ground hurts all that `damageRange` touches.
class BulletBehavior_Throw : public LobbedBullet {
public:
    BulletBehavior_Throw() : LobbedBullet(40) {}

    /// The `count` healthiest monsters take `damageFactor` more.
    void EnableSlam(float damageFactor, int count);
    void EnableFlame(float chance, float damageFactor, float time, float interval);
    /// Only the switch counts: the shrapnel is the weapon's, and reads the weapon's numbers.
    void EnableSubDamage(float count, float damageFactor, float focusFactor);

private:
    void OnFixedUpdate() override { FlyToPoint(); }
    void OnEnemyHitted(RoleEntity& /*monster*/) override {}
    void OnObstacleHitted() override;

    void MakeRangeDamage() const;
    void ActiveFlamePath() const;

    bool enableSlam = false;
    float slamDamage = 0;
    int slamCount = 0;
    float flameChance = -1;
    float flameDamage = 0;
    float flameTime = 0;
    float flameInterval = 0;
    bool enableSubDamage = false;
    float subDamageCount = -1;
    float subDamage = 0;
    float subFocusDamage = 0;
};

}  // namespace Corvane::Larkspur
