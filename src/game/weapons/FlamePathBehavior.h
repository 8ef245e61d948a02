#pragma once

#include <vector>

#include "engine/core/Component.h"

class RoleEntity;

/// A patch of burning ground, which hurts the monsters in it in equal ticks and then returns to its pool.
/// The template's root is on layer `EnemyDetector` and carries a trigger collider of the size of the flames,
/// which should burn for as long as the object is active.
class FlamePathBehavior : public Engine::Component {
public:
    /// Deals `totalDamage` in one tick fewer than `interval` goes into `seconds`.
    void Init(Engine::Vec3 position, float totalDamage, float seconds, float interval);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine MakeDamage();
    void Forget(RoleEntity& monster);

    float damage = 0;
    float damageTime = 2;
    float damageInterval = 0.5F;
    int damageTimes = 0;
    float perDamage = 0;
    std::vector<Engine::Ref<RoleEntity>> enemies;  ///< Once for each entry without an exit.
};
