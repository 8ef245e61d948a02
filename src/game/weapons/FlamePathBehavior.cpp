/*
 * Hurts the monsters standing in a patch of flames, one tick after another. Trigger contacts fill
 * and empty `enemies`, the death event drops entries for which no exit will come, and the routine
 * started by `Init` reads the list at each tick. When the ticks are used up, the routine switches
 * the object off.
 */
#include "game/weapons/FlamePathBehavior.h"

#include <algorithm>

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"

using namespace Engine;

void FlamePathBehavior::Init(Vec3 position, float totalDamage, float seconds, float interval) {
    damage = totalDamage;
    damageTime = seconds;
    damageInterval = interval;
    enemies.clear();
    // With 3 seconds and an interval of 0.5 this gives 6 - 1 = 5 ticks, so a total of 100 makes 20
    // a tick. With an interval of 0 there are no ticks, and the routine goes straight to switching
    // the object off.
    damageTimes = damageInterval > 0 ? RoundToInt(damageTime / damageInterval) - 1 : 0;
    perDamage = damageTimes > 0 ? damage / static_cast<float>(damageTimes) : 0;
    Object().SetPosition(position);
    Object().SetRotation(NoRotation);
    StartRoutine(MakeDamage());
}

Routine FlamePathBehavior::MakeDamage() {
    for (int tick = 0; tick < damageTimes; ++tick) {
        co_await Seconds(damageInterval);
        const AreaHits::Monsters burning = enemies;  // Each death shortens the list.
        AreaHits::Hurt(burning, perDamage);
    }
    Object().SetActive(false);
}

// A monster that dies or is switched off makes no exit, and must not burn on in its next life.
void FlamePathBehavior::OnEnable() { RoleEntity::OnDeadEvent().Add(Bind<&FlamePathBehavior::Forget>(this)); }

void FlamePathBehavior::OnDisable() { RoleEntity::OnDeadEvent().Remove(Bind<&FlamePathBehavior::Forget>(this)); }

// Removes every entry of the monster, where an exit removes just one.
void FlamePathBehavior::Forget(RoleEntity& monster) { std::erase(enemies, Ref<RoleEntity>(monster)); }

void FlamePathBehavior::OnTriggerEnter(Collider& other) {
    if (const auto monster = RoleEntity::MonsterOf(other)) enemies.push_back(monster);
}

void FlamePathBehavior::OnTriggerExit(Collider& other) {
    const auto listed = std::find(enemies.begin(), enemies.end(), RoleEntity::MonsterOf(other));
    if (listed != enemies.end()) enemies.erase(listed);
}
