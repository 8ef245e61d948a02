#pragma once

#include "orra/common/SingletonMono.h"

class RoleEntity;

/// The crystal. Monsters that enter its trigger take its life, and the battle is lost when none is left.
/// The `RoleEntity` on its object holds its hit and destruction cues.
class PlayerBase final : public Orra::Common::SingletonMono<PlayerBase> {
public:
    void Init();
    /// The damage is rounded, halves to the even neighbour.
    void TakeDamage(float damage);

    int CurrentHealth() const { return currentHealth; }
    int MaxHealth() const { return maxHealth; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    int currentHealth = 20;
    int maxHealth = 20;
    Engine::Ref<RoleEntity> baseEntity;
};
