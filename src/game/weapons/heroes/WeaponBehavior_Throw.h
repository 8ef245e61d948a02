#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Throws bombs high, each of a burst at another monster. Its bullets carry a `BulletBehavior_Throw`.
class WeaponBehavior_Throw : public WeaponBehavior_Base {
public:
    Engine::Template FlamePathPrefab;  ///< The burning ground; its root carries a `FlamePathBehavior`.

    std::unique_ptr<Pool> FlamePathPool;
    int subDamageCount = 4;  ///< Shrapnel hits per landing.
    float subDamage = 0.6F;  ///< Of all those hits together.

    WeaponBehavior_Throw();
    ~WeaponBehavior_Throw() override;

    void Initialise(::RoleEntity& unit, const Hero_Entity* row) override;
    void SpawnBullet() override;

    void EnableSlam(float damage, int count);
    void AddSlamDamage(float bonus) { slamDamage += bonus; }
    void AddSlamCount(int bonus) { slamCount += bonus; }
    void EnableBurn(float chance, float damage, float time, float interval);
    void AddFlameDamage(float bonus) { flameDamage += bonus; }
    /// Adds to the time, and replaces the damage factor.
    void AddFlameTime(float timeBonus, float damageMult);
    /// Also clears the focus bonus.
    void EnableSubDamage(int count, float damage);
    void AddSubDamage(float bonus) { subDamage += bonus; }
    void SetSubFocusDamage(float damage) { subFocusDamage = damage; }

    float SlamDamage() const { return slamDamage; }
    int SlamCount() const { return slamCount; }

    /// Starts the shrapnel of a bomb that has landed.
    void ActiveSubDamage(Engine::Vec3 position, float radius);

private:
    Engine::Routine Attack() override;
    MonsterRef PickTarget(const std::vector<MonsterRef>& candidates) const;
    Engine::Routine MakeSubDamage(Engine::Vec3 position, float radius);
    void HitWithShrapnel(::RoleEntity& monster, float damage, float focusBonus);

    // Damages are factors of the bomb's own.
    bool enableSlam = false;
    float slamDamage = 0;
    int slamCount = 0;
    float flameChance = -1;
    float flameDamage = -1;
    float flameTime = -1;
    float flameInterval = -1;
    float flameDamageMult = 1;
    bool enableSubDamage = false;
    float subFocusDamage = 0;  ///< Extra for a monster that shrapnel hits again.

    std::vector<MonsterRef> attackedTargets;  ///< The current burst's, one per throw.
    int bulletID = 0;                         ///< The next of them to throw at.
    std::vector<MonsterRef> subTargets;       ///< Hit by shrapnel since the last landing.
};

}  // namespace Corvane::Larkspur
