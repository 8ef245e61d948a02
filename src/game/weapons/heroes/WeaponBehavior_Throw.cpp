/*
 * Throws bombs in bursts and deals the shrapnel damage that follows a landing. `Attack` appends
 * one target per throw to `attackedTargets`, and `SpawnBullet` takes them in the same order by
 * `bulletID`, so the list and the index must stay in step. After a landing, `ActiveSubDamage`
 * starts a routine of its own, which notes its victims in `subTargets` to tell first hits from
 * repeats.
 */
#include "game/weapons/heroes/WeaponBehavior_Throw.h"

#include "corvane/CoreExtensions.h"
#include "corvane/pools/Pool.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/bullets/BulletBehavior_Throw.h"

using namespace Engine;

namespace Corvane::Larkspur {

namespace {

constexpr float ShrapnelInterval = 0.3F;

}  // namespace

// Defined here, where `Pool` is a complete type, as destroying a `unique_ptr` to it requires.
WeaponBehavior_Throw::WeaponBehavior_Throw() = default;
WeaponBehavior_Throw::~WeaponBehavior_Throw() = default;

void WeaponBehavior_Throw::Initialise(::RoleEntity& unit, const Hero_Entity* row) {
    WeaponBehavior_Base::Initialise(unit, row);
    FlamePathPool = MakePool(FlamePathPrefab);
}

Routine WeaponBehavior_Throw::Attack() {
    for (;;) {
        while (!FindTarget()) co_await Seconds(RetrySeconds);

        // The throws use up part of the cooldown: with 2 seconds and three throws at 0.5, only 0.5
        // is left to wait at the end.
        float rest = RollCooldown();
        const int throws = RollBurstLength();
        MatchAnimationSpeed();
        const Monsters inRange = MonstersInRange();
        // Copied as references because the routine sleeps between throws; `PickTarget` tests each
        // one again before using it.
        const std::vector<MonsterRef> candidates(inRange.begin(), inRange.end());
        attackedTargets.clear();
        bulletID = 0;

        for (int i = 0; i < throws; ++i) {
            const MonsterRef pick = PickTarget(candidates);
            if (!pick) break;
            // Noted before the attack starts, so that `SpawnBullet` finds an entry at its index.
            attackedTargets.push_back(pick);
            roleEntity->Attack();
            const float interval = ShotInterval();
            co_await Seconds(interval);
            rest -= interval;
        }
        // A round without throws or cooldown must still take a frame.
        if (rest > 0 || attackedTargets.empty()) co_await Seconds(rest);
    }
}

MonsterRef WeaponBehavior_Throw::PickTarget(const std::vector<MonsterRef>& candidates) const {
    for (const MonsterRef& candidate : candidates) {
        if (candidate && !candidate.IsIn(attackedTargets)) return candidate;
    }
    // Once each candidate has had its throw, the rest go to the main target: with two in range,
    // the third throw does. An empty result ends the burst.
    return MainTarget();
}

void WeaponBehavior_Throw::SpawnBullet() {
    // The index moves on even if the target is gone, so a bomb that is not thrown uses up its own
    // entry and not the next one's.
    const int index = bulletID++;
    const auto target = index < std::ssize(attackedTargets) ? attackedTargets[index].Get() : nullptr;
    if (!target) return;
    auto& bomb = Shoot<BulletBehavior_Throw>(*target);
    if (enableSlam) bomb.EnableSlam(slamDamage, slamCount);
    // The factor is applied here, so it also covers bonuses that `AddFlameDamage` adds later.
    if (flameChance > 0) bomb.EnableFlame(flameChance, flameDamageMult * flameDamage, flameTime, flameInterval);
    if (enableSubDamage) bomb.EnableSubDamage(static_cast<float>(subDamageCount), subDamage, subFocusDamage);
}

void WeaponBehavior_Throw::ActiveSubDamage(Vec3 position, float radius) {
    subTargets.clear();
    // The thrower may have left the tile while its bomb was in the air.
    if (Object().IsActiveInTree()) StartRoutine(MakeSubDamage(position, radius));
}

Routine WeaponBehavior_Throw::MakeSubDamage(Vec3 position, float radius) {
    int hitsLeft = subDamageCount;
    // Also keeps the division below from a count of 0.
    if (hitsLeft <= 0) co_return;
    // `subDamage` is shared out: 0.6 over 4 hits makes each 0.15 of the shot's damage. The focus
    // bonus is not divided.
    const float damage = ShotDamage() * (subDamage / static_cast<float>(hitsLeft));
    const float focusBonus = ShotDamage() * subFocusDamage;

    while (hitsLeft > 0) {
        co_await Seconds(ShrapnelInterval);
        // Searched anew after each wait, so monsters can walk in or out between waves; an empty
        // area ends the shrapnel early.
        Monsters nearby = AreaHits::Touching(position, radius);
        if (nearby.empty()) co_return;
        for (; hitsLeft > 0 && !nearby.empty(); --hitsLeft) {
            const auto monster = CoreExtensions::GetRandomItem(nearby);
            // Within a wave no monster is hit twice. Four hits on three monsters take two waves:
            // three hits, then one more 0.3 seconds later.
            std::erase(nearby, monster);
            HitWithShrapnel(*monster, damage, focusBonus);
        }
    }
}

void WeaponBehavior_Throw::HitWithShrapnel(::RoleEntity& monster, float damage, float focusBonus) {
    const MonsterRef victim(monster);
    const bool isRepeat = victim.IsIn(subTargets);
    if (!isRepeat) subTargets.push_back(victim);
    monster.TakeDamage(isRepeat ? damage + focusBonus : damage, false);
}

void WeaponBehavior_Throw::EnableSlam(float damage, int count) {
    enableSlam = true;
    slamDamage = damage;
    slamCount = count;
}

void WeaponBehavior_Throw::EnableBurn(float chance, float damage, float time, float interval) {
    flameChance = chance;
    flameDamage = damage;
    flameTime = time;
    flameInterval = interval;
}

void WeaponBehavior_Throw::AddFlameTime(float timeBonus, float damageMult) {
    flameTime += timeBonus;
    flameDamageMult = damageMult;
}

void WeaponBehavior_Throw::EnableSubDamage(int count, float damage) {
    enableSubDamage = true;
    subDamageCount = count;
    subDamage = damage;
    // `SetSubFocusDamage` therefore has to be called after this method.
    subFocusDamage = 0;
}

}  // namespace Corvane::Larkspur
