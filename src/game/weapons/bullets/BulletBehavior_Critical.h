#pragma once

#include "game/weapons/BulletBehavior_Base.h"

namespace Corvane::Larkspur {

/// A straight shot that applies no status effects. A hit destroys it, and its pool makes another.
class BulletBehavior_Critical : public BulletBehavior_Base {
public:
    void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Engine::Ref<RoleEntity> target,
                    float autoDisableTime) override;

    void SetMowDown(float hpRate, float damageRate);
    void SetSlay(float hpRate) { SlayHpRate = hpRate; }

private:
    void OnEnemyHitted(RoleEntity& monster) override;

    float MowDownHpRate = -1;
    float MowDownDamageRate = 1;
    float SlayHpRate = -1;
};

}  // namespace Corvane::Larkspur
