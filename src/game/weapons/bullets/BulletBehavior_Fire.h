#pragma once

#include "game/weapons/BulletBehavior_Base.h"

namespace Corvane::Larkspur {

/// A piercing fire bolt with the flamethrower's skills. No hero fires it.
class BulletBehavior_Fire : public BulletBehavior_Base {
public:
    /// The first `count` monsters take the flat `bonus` more.
    void EnableSlam(float bonus, int count);
    /// Takes the number of hits from the weapon.
    void EnablePenetration();
    void EnbaleComboDamageMult(float mult);
    using BulletBehavior_Base::EnableExplosion;
    void EnableExplosion(float chance, float damageFactor, float range);
    void EnableBurn(bool enable) { enableBulletBurn = enable; }

private:
    void OnFixedUpdate() override { FlyStraight(); }
    void OnEnemyHitted(RoleEntity& monster) override;
    void OnObstacleHitted() override {}

    bool enableSlam = false;
    float slamDamage = 0;
    int slamCount = 0;
    bool enablePenetration = false;
    int penetrationCount = 0;  ///< Hits left.
    int maxPenetrationCount = 0;
    bool enableComboDamageMult = false;
    float comboExtraDamageMult = 1;
    float explosionChance = -1;
    float explosionDamage = 1;
    float explosionRange = 1;
    bool enableBulletBurn = false;
};

}  // namespace Corvane::Larkspur
