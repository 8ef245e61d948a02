#pragma once

#include <string>

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// A flamethrower. It has no bullets: each burst turns along a grid line and hurts the monsters on it in
/// six pulses. Content sets only `shootPoints`; the attack clip needs no event.
///
/// The scene registers the particles "Flamethrower" and "Flamethrower_Pro" (one second, along +z, authored
/// for a range of three cells and stretched along z), "Fire_BulletHit" and "Fie_BulletHitNova" (authored
/// for a radius of 1).
class WeaponBehavior_Fire : public WeaponBehavior_Base {
public:
    Engine::Ref<BuffData> FireComonDamageBuffData;
    Engine::Ref<BuffData> BurnBuffData;
    bool enableExtraBurnBuff = false;

    void Initialise(::RoleEntity& unit, const Hero_Entity* row) override;

    /// Every pulse marks its monsters for `duration` seconds, and deals `mult` more to a marked one.
    void EnableComboDamageMult(float mult, float duration);
    void EnableSlam(float damage, int count);
    void AddSlamDamage(float bonus) { slamDamage += bonus; }
    void AddSlamCount(int bonus) { slamCount += bonus; }
    void EnableExplosion(float chance, float damage, float range);
    void AddExplosionDamage(float bonus) { explosionDamage += bonus; }
    void AddExplosionRange(float bonus) { explosionRange += bonus; }
    /// The last pulse of a burst sets its monsters alight. The damage is fixed by the tile's attack when a burn
    /// skill is taken; later attack bonuses and levels do not change it. A unit that joins the tile later keeps
    /// the measure that the tile's first unit took.
    void EnableBurn(float damage, int times, float interval);
    void AddBurnDamage(float bonus);
    /// Has no effect on play.
    void AddBurnStack(int /*count*/) { enableExtraBurnBuff = true; }
    void UpdateBurnStack() const;

    float SlamDamage() const { return slamDamage; }
    int SlamCount() const { return slamCount; }
    float ExplosionDamage() const { return explosionDamage; }
    float ExplosionRange() const { return explosionRange; }
    float BurnDamage() const { return burnDamage; }

    /// What a hit applies when it must not set the monster alight.
    BuffList BuffsWithoutBurn() const;

private:
    static constexpr int defaultPenetrateCount = 6;  ///< Monsters per pulse.
    static constexpr int defatultComboTimes = FlamePulses;
    static constexpr float defatultComboInterval = 0.2F;  ///< Seconds between two pulses.

    Engine::Routine Attack() override;
    void InitDotBuff() override;

    void InitFireComonBuff();
    /// Takes the tile's attack now, or the measure of the tile's first unit, and writes the burn by it.
    void MeasureBurn();
    void UpdateBurnDamage() const;
    void Ignite();
    void MakeDamage();
    float PulseDamage(const ::RoleEntity& monster, int place) const;
    static void PlayHitEffect(Engine::Vec3 position);
    void MakeExplosionDamage(Engine::Vec3 position) const;

    // Damages are factors of the pulse's own, but for the slam's.
    bool enableComboDamage = false;
    float comboExtraDamageMult = 1;
    float comboExtraDamageDuration = 0.5F;
    bool enableSlam = false;
    float slamDamage = 0;  ///< A flat amount, for the first `slamCount` monsters of each pulse.
    int slamCount = 0;
    float explosionChance = -1;
    float explosionDamage = 1;
    float explosionRange = 5;
    bool enableBurn = false;
    float burnDamage = 0;  ///< Of all ticks together.
    float burnAttack = 0;  ///< The pulse damage by which `burnDamage` is measured, taken with its cards.
    float damageInterval = 0;
    int damageTimes = 3;

    std::string particleName = "Flamethrower";
    std::string particleProName = "Flamethrower_Pro";  ///< Once the slam is on.
    Engine::Ref<BuildingEntity> buildingEntity;
    int bulletId = 0;  ///< The current pulse of the burst, from 1.
};

}  // namespace Corvane::Larkspur
