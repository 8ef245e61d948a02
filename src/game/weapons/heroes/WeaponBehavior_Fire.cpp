/*
 * Runs a flamethrower as an endless loop: wait for a target, light the flame, hurt the line in
 * pulses, rest. `Attack` drives it, with `Ignite` turning the unit and playing the effects once
 * per burst and `MakeDamage` running once per pulse. `bulletId` links the loop to the damage, as
 * the burn is applied on the last pulse alone. The `Enable` methods set up the marks and the burn
 * as buffs, which `MakeDamage` applies after the hit.
 */
#include "game/weapons/heroes/WeaponBehavior_Fire.h"

#include "corvane/particles/ParticlesController.h"
#include "engine/animation/Cue.h"
#include "engine/core/Random.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/units/RoleEntity.h"
#include "game/data/DataConfig.h"
#include "game/data/NewAudioController.h"
#include "game/weapons/AreaHits.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_Fire::Initialise(::RoleEntity& unit, const Hero_Entity* row) {
    // First, since the attack loop may fire its first pulse at once.
    roleEntity = unit;
    buildingEntity = Tile();
    EnsurePenetration(defaultPenetrateCount);
    WeaponBehavior_Base::Initialise(unit, row);
}

Routine WeaponBehavior_Fire::Attack() {
    for (;;) {
        while (!FindTarget()) co_await Seconds(RetrySeconds);

        Ignite();
        // The pulses count towards the cooldown, which is rolled before them. With six pulses of
        // 0.2 seconds, a cooldown of 2 leaves 0.8 to rest; one of 1 second leaves nothing, and the
        // next target search follows at once.
        float rest = RollCooldown();
        for (bulletId = 1; bulletId <= defatultComboTimes; ++bulletId) {
            MakeDamage();
            co_await Seconds(defatultComboInterval);
            rest -= defatultComboInterval;
        }
        if (rest > 0) co_await Seconds(rest);
    }
}

void WeaponBehavior_Fire::Ignite() {
    constexpr float AuthoredCells = 3;
    const Vec2i direction = buildingEntity->GetAtkDirection(roleEntity->TargetPosition());
    const Quat alongLine = LookRotation(Vec3(direction.x, 0, direction.y));
    Object().SetRotation(alongLine);
    MatchAnimationSpeed();

    // An attack range of 6 cells stretches the flame to twice its authored length.
    ParticlesController::PlayParticle(enableSlam ? particleProName : particleName)
        .SetPosition(ShootPointPos())
        .SetRotation(alongLine)
        .SetDuration(1)
        .SetScale({1, 1, static_cast<float>(AtkCell()) / AuthoredCells});
    roleEntity->Attack();
    Object().SetRotation(alongLine);  // `Attack` has turned it to its target, and so away from its own flame.

    // One roar for the whole tile, however many units stand on it.
    const auto mainUnit = buildingEntity->RoleEntity();
    if (const auto roar = mainUnit ? mainUnit->CueSoundAttack : nullptr) {
        roar->Stop();
        roar->Play();
    }
}

void WeaponBehavior_Fire::MakeDamage() {
    const Monsters inLine = MonstersOf(buildingEntity->GetTargetDirectionEnemies(AtkCell()));
    const BuffList buffs = enableBurn && bulletId == defatultComboTimes ? Buffs : BuffsWithoutBurn();
    int place = 0;
    for (const auto& monster : AreaHits::First(inLine, penetrationCount)) {
        PlayHitEffect(monster->Position() + AreaHits::ToChest);
        // Damage is worked out before the buffs go on, so a mark set by this pulse first raises
        // the damage of a later one.
        monster->TakeDamage(PulseDamage(*monster, place++), false);
        monster->ApplyBuff(this, buffs);
        // Rolled per monster, so one pulse can cause several explosions.
        if (Random::Roll(explosionChance)) MakeExplosionDamage(monster->Position());
    }
}

// The slam is added last and flat, so the combo factor does not enlarge it. A pulse of 10 with a
// combo of 0.5 gives 15, and a slam of 4 makes it 19.
float WeaponBehavior_Fire::PulseDamage(const ::RoleEntity& monster, int place) const {
    float damage = ShotDamage();
    if (enableComboDamage && monster.HasBuff(BuffType::FireComonDamage)) damage += damage * comboExtraDamageMult;
    if (enableSlam && place < slamCount) damage += slamDamage;
    return damage;
}

BuffList WeaponBehavior_Fire::BuffsWithoutBurn() const {
    BuffList buffs = Buffs;
    std::erase(buffs, BurnBuffData);
    return buffs;
}

void WeaponBehavior_Fire::PlayHitEffect(Vec3 position) {
    NewAudioController::PlaySfx(DataConfig::AudioData().game_fire_hit, position);
    AreaHits::PlayEffect("Fire_BulletHit", position);
}

void WeaponBehavior_Fire::MakeExplosionDamage(Vec3 position) const {
    AreaHits::Explode("Fie_BulletHitNova", position, explosionRange, explosionDamage * ShotDamage());
}

void WeaponBehavior_Fire::EnableComboDamageMult(float mult, float duration) {
    enableComboDamage = true;
    comboExtraDamageMult = mult;
    comboExtraDamageDuration = duration;
    InitFireComonBuff();
}

void WeaponBehavior_Fire::InitFireComonBuff() {
    FireComonDamageBuffData = AddTimedBuff(BuffType::FireComonDamage, comboExtraDamageDuration);
}

void WeaponBehavior_Fire::EnableSlam(float damage, int count) {
    enableSlam = true;
    slamDamage = damage;
    slamCount = count;
}

void WeaponBehavior_Fire::EnableExplosion(float chance, float damage, float range) {
    explosionChance = chance;
    explosionDamage = damage;
    explosionRange = range;
}

void WeaponBehavior_Fire::EnableBurn(float damage, int times, float interval) {
    enableBurn = true;
    burnDamage = damage;
    damageTimes = times;
    damageInterval = interval;
    // Must follow the assignments: it writes all three into the shared burn.
    InitDotBuff();
}

void WeaponBehavior_Fire::InitDotBuff() {
    BurnBuffData = SharedBuff(BuffType::Burn);
    BurnBuffData->duration = dotDuration;
    BurnBuffData->damgeInterval = damageInterval;
    BurnBuffData->chance = -1;
    UpdateBurnStack();
    MeasureBurn();
    Buffs.push_back(BurnBuffData);
}

void WeaponBehavior_Fire::AddBurnDamage(float bonus) {
    burnDamage += bonus;
    MeasureBurn();
}

void WeaponBehavior_Fire::MeasureBurn() {
    const auto lead = LeadWeapon().As<WeaponBehavior_Fire>();
    // A first unit without a burn has no measure to give, so the attack is measured here.
    burnAttack = lead && lead->enableBurn ? lead->burnAttack : TileShotDamage();
    UpdateBurnDamage();
}

// `burnDamage` covers the whole burn, so it is split over the ticks: an attack of 20 with a factor
// of 0.6 and 3 ticks gives 4 each. It needs at least one tick.
void WeaponBehavior_Fire::UpdateBurnDamage() const {
    SharedBuff(BuffType::Burn)->damagePerTime = burnAttack * burnDamage / static_cast<float>(damageTimes);
}

void WeaponBehavior_Fire::UpdateBurnStack() const { SharedBuff(BuffType::Burn)->damageTimes = damageTimes; }

}  // namespace Corvane::Larkspur
