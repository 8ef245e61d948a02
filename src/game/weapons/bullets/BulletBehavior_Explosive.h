#pragma once

#include "game/weapons/bullets/LobbedBullet.h"

namespace Corvane::Larkspur {

/// A shell: it passes through monsters, and on the ground hurts the ten nearest within `damageRange`.
/// The scene registers the particle "Explosive_BulletHitShockWave", authored for a radius of 1.
class BulletBehavior_Explosive : public LobbedBullet {
public:
    int spreadTargetCount = 2;
    float proBulletHitNumDamageMult = 0;

    BulletBehavior_Explosive() : LobbedBullet(20) {}

    /// The `count` nearest monsters take `damageFactor` more.
    void EnableSlam(float damageFactor, int count);
    void EnableSpread(float range, float damageFactor, int targetCount);
    void EnableStun(float chance) { stunChance = chance; }
    /// For the monsters that this very shell stuns.
    void EnableStunExtraDamage(float damageFactor);
    void EnableProBullet(float damageFactor, float range, float perMonsterFactor);

private:
    static constexpr int maxDamageCount = 10;

    void OnFixedUpdate() override { FlyToPoint(); }
    void OnEnemyHitted(RoleEntity& /*monster*/) override {}
    void OnObstacleHitted() override;

    void MakeRangeDamage() const;
    void MakeSpreadDamage() const;

    bool enableSlam = false;
    float slamDamage = 0;
    int slamCount = 0;
    bool enableSpread = false;
    float spreadRange = 2;
    float spreadDamage = 0;
    float stunChance = -1;
    bool enableStunExtraDamage = false;
    float stunExtraDamge = 0.7F;
    bool enableProBullet = false;
    float proBulletDamage = 0;
};

}  // namespace Corvane::Larkspur
