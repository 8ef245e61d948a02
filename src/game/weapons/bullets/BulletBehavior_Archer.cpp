/*
 * Flies an arrow after its target and decides what a contact does. Each physics step moves it
 * until it is stopped. Meeting a monster deals damage, may set off an explosion and switches the
 * object off, while meeting the ground at the end of the flight leaves the arrow stuck there. The
 * `stopped` flag and the collider change together, so a stuck arrow neither moves nor hits.
 */
#include "game/weapons/bullets/BulletBehavior_Archer.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Archer::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                                       Ref<RoleEntity> target, float autoDisableTime) {
    LobbedBullet::Initialise(shotDamage, shotSpeed, owner, target, autoDisableTime);
    // A pooled arrow may have ended its last flight stuck, with its collider off.
    SetStopped(false);
}

void BulletBehavior_Archer::SetStopped(bool isStopped) {
    stopped = isStopped;
    Object().Get<Collider>()->SetEnabled(!stopped);
}

void BulletBehavior_Archer::OnFixedUpdate() {
    if (!stopped) FlyAfterTarget();
}

void BulletBehavior_Archer::OnEnemyHitted(RoleEntity& monster) {
    PlayHitEffect(Object().Position());
    // The damage is worked out before the strike applies `Buffs`, so a combo mark that this very
    // hit brings does not raise its own damage.
    Strike(monster, DamageAgainst(monster), weapon->Buffs);
    if (Random::Roll(explosionChance)) MakeExplosionDamage();
    Object().SetActive(false);
}

float BulletBehavior_Archer::DamageAgainst(const RoleEntity& monster) const {
    constexpr int UnitsPerStep = 10;
    float total = damage;
    if (enableLongRangeDamage) {
        // Counts full steps of 10 units between shooter and monster at the moment of the hit: a
        // distance of 37 gives 3. With damage 10 and a multiplier of 0.1 the total is 13. A combo
        // multiplier of 0.5 then adds 5, not 6.5, because both bonuses are measured on the plain
        // damage.
        const int steps = TruncateToInt(Distance(monster.Position(), weapon->RoleEntity()->Position())) / UnitsPerStep;
        total += static_cast<float>(steps) * damage * longRangeDamageMult;
    }
    if (enableComboDamageMult && monster.HasBuff(BuffType::ArcherComboDamage)) total += damage * comboExtraDamageMult;
    return total;
}

// Scales the plain shot damage, without the long-range and combo bonuses: a factor of 0.5 turns a
// shot of 40 into a blast of 20.
void BulletBehavior_Archer::MakeExplosionDamage() const {
    AreaHits::Explode("Archer_BulletHitExplosive", AreaHits::GroundPoint(Object().Position()), explosionRange,
                      explosionDamage * damage);
}

void BulletBehavior_Archer::OnObstacleHitted() {
    constexpr float StickDepth = 2;
    if (!IsDue()) return;  // Scenery does not stop it on its way.
    // A lob comes down several units a step, and may pass a whole body in one, onto the ground at its feet.
    // A body that it touches there it met before the ground, whichever contact is told first.
    const Bounds tip = Object().Get<Collider>()->WorldBounds();
    // Half the collider's width serves as the radius. If several monsters are touched, only the
    // first is hit.
    if (const auto touched = AreaHits::Touching(tip.Centre(), tip.Size().x / 2); !touched.empty()) {
        OnEnemyHitted(*touched.front());
        return;
    }
    // The object stays active here, unlike after a hit, and is pushed 2 units along its flight so
    // that the tip sits in the ground.
    SetStopped(true);
    Object().SetPosition(Object().Position() + Object().Forward() * StickDepth);
}

void BulletBehavior_Archer::EnbaleComboDamageMult(float mult) {
    enableComboDamageMult = true;
    comboExtraDamageMult = mult;
}

// The chance is rolled once for each monster hit; an arrow that sticks in the ground does not
// explode.
void BulletBehavior_Archer::EnableExplosion(float chance, float damageFactor, float range) {
    explosionChance = chance;
    explosionDamage = damageFactor;
    explosionRange = range;
}

void BulletBehavior_Archer::EnableLongRangeDamage(float mult) {
    enableLongRangeDamage = true;
    longRangeDamageMult = mult;
}

void BulletBehavior_Archer::EnablePenetration(int count, float ratio) {
    enablePenetration = true;
    penetrationCount = count;
    maxPenetrationCount = count;
    penetrationDamageRatio = ratio;
}

}  // namespace Corvane::Larkspur
