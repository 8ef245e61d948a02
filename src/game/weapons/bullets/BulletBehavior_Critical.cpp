#include "game/weapons/bullets/BulletBehavior_Critical.h"

#include "game/battle/units/RoleEntity.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Critical::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                                         Ref<RoleEntity> target, float autoDisableTime) {
    BulletBehavior_Base::Initialise(shotDamage, shotSpeed, owner, target, autoDisableTime);
    MowDownHpRate = -1;
    SlayHpRate = -1;
}

void BulletBehavior_Critical::SetMowDown(float hpRate, float damageRate) {
    MowDownHpRate = hpRate;
    MowDownDamageRate = damageRate;
}

void BulletBehavior_Critical::OnEnemyHitted(RoleEntity& monster) {
    PlayHitEffect(Object().Position());
    const bool isCrit = IsCritHit(damage);
    const float healthShare = monster.CurrentHealth() / monster.MaxHealth();
    if (SlayHpRate > 0 && healthShare <= SlayHpRate) {
        damage = monster.CurrentHealth();
    } else if (MowDownHpRate > 0 && healthShare <= MowDownHpRate) {
        damage *= MowDownDamageRate;
    }
    monster.TakeDamage(damage, isCrit);
    // At once: until the end of the frame it could hit another monster, or be handed out for a new shot.
    Object().DestroyNow();
}

}  // namespace Corvane::Larkspur
