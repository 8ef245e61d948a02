#pragma once

#include "game/weapons/bullets/LobbedBullet.h"

namespace Corvane::Larkspur {

/// An arrow: it hits the first monster that it touches, and sticks in the ground when it misses.
/// The scene registers the particle "Archer_BulletHitExplosive", authored for a radius of 1.
class BulletBehavior_Archer : public LobbedBullet {
public:
    float BloodChance = -1;

    BulletBehavior_Archer() : LobbedBullet(20) {}

    void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Engine::Ref<RoleEntity> target,
                    float autoDisableTime) override;

    void EnbaleComboDamageMult(float mult);
    using LobbedBullet::EnableExplosion;
    void EnableExplosion(float chance, float damageFactor, float range);
    void EnableLongRangeDamage(float mult);
    /// Recorded only: arrows do not pierce.
    void EnablePenetration(int count, float ratio);

private:
    Engine::Vec3 ControlOffset(Engine::Vec3 toTarget) const override { return toTarget * 0.5F; }
    void OnFixedUpdate() override;
    void OnEnemyHitted(RoleEntity& monster) override;
    void OnObstacleHitted() override;

    float DamageAgainst(const RoleEntity& monster) const;
    void MakeExplosionDamage() const;
    void SetStopped(bool isStopped);

    bool enablePenetration = false;
    int penetrationCount = 0;
    int maxPenetrationCount = 3;
    float penetrationDamageRatio = 0.5F;
    bool enableComboDamageMult = false;
    float comboExtraDamageMult = 1;
    float explosionChance = -1;
    float explosionDamage = 1;
    float explosionRange = 1;
    bool enableLongRangeDamage = false;
    float longRangeDamageMult = 1;
    bool stopped = false;  ///< Stuck in the ground until its life time is over.
};

}  // namespace Corvane::Larkspur
