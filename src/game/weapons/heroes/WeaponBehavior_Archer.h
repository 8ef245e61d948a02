#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Shoots homing arrows on a high arc. Its bullets carry a `BulletBehavior_Archer`.
class WeaponBehavior_Archer : public WeaponBehavior_Base {
public:
    void SpawnBullet() override;

    /// Every hit marks its monster for `duration` seconds, and arrows deal `mult` more to a marked one.
    void EnableComboDamageMult(float mult, float duration);
    void EnableExplosion(float chance, float damage, float range);
    void AddExplosionDamage(float bonus) { explosionDamage += bonus; }
    void AddExplosionRange(float bonus) { explosionRange += bonus; }
    void EnableLongRangeDamage(float mult);
    void AddLongRangeDamageMult(float bonus) { longRangeDamageMult += bonus; }

    float ExplosionDamage() const { return explosionDamage; }
    float ExplosionRange() const { return explosionRange; }
    float LongRangeDamageMult() const { return longRangeDamageMult; }

private:
    void InitDotBuff() override;
    Engine::Quat LaunchRotation(const ::RoleEntity& target) const override;

    // Damages are factors of the arrow's own.
    bool enableComboDamage = false;
    float comboExtraDamageMult = 1;
    float comboExtraDamageDuration = 0.5F;
    float explosionChance = -1;
    float explosionDamage = 1;
    float explosionRange = 5;
    bool enableLongRangeDamage = false;
    float longRangeDamageMult = 1;  ///< Per whole 10 units between hero and monster.
};

}  // namespace Corvane::Larkspur
