/*
 * Fires one bullet per call at the main target, or none without one, and hands it the finishing
 * rules whose thresholds have been raised above 0.
 */
#include "game/weapons/heroes/WeaponBehavior_Critical.h"

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/bullets/BulletBehavior_Critical.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_Critical::SpawnBullet() {
    const auto target = MainTarget();
    if (!target) return;
    auto& bullet = Shoot<BulletBehavior_Critical>(*target);
    if (mowDownHpRate > 0) bullet.SetMowDown(mowDownHpRate, mowDownDamageRate);
    if (slayHpRate > 0) bullet.SetSlay(slayHpRate);
}

}  // namespace Corvane::Larkspur
