/*
 * Plays the muzzle effect once per volley, then launches a bolt at each chosen monster, parents it
 * to the weapon and gives it its hits: with a `LinkCountBonus` of 2, 3 + 2 = 5.
 */
#include "game/weapons/heroes/WeaponBehavior_Chain.h"

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/bullets/BulletBehavior_Chain.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_Chain::SpawnBullet() {
    PlayMuzzle();
    for (const auto& target : AreaHits::First(MonstersInRange(), bulletPerShot + BulletPerShotBonus)) {
        auto& bolt = dynamic_cast<BulletBehavior_Chain&>(Launch(*target));
        bolt.Object().SetParent(Object());
        bolt.SetLink(LinkCount + LinkCountBonus);
        if (isLightningEnabled) bolt.EnableLightning(lightningAtkMult);
    }
}

}  // namespace Corvane::Larkspur
