#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Lobs homing shards that burst and slow. Its bullets carry a `BulletBehavior_Ice`.
class WeaponBehavior_Ice : public WeaponBehavior_Base {
public:
    Engine::Ref<BuffData> FrostBigBuff;  ///< Never in `Buffs`: a slam swaps it in for its one hit.
    Engine::Ref<BuffData> FrostBuff;

    void Initialise(::RoleEntity& unit, const Hero_Entity* row) override;
    void SpawnBullet() override;

    void EnableSlam(float damage);
    void AddSlamDamage(float bonus) { slamDamage += bonus; }
    /// A slam's frost lasts that many seconds longer.
    void SlamIncreaseFrost(float durationBonus);
    void EnableSpread(float range, float damage);
    void AddSpreadDamage(float bonus) { spreadDamage += bonus; }
    void AddSpreadRange(float bonus) { spreadRange += bonus; }
    /// Also clears the shared freeze's end damage.
    void Enablefreeze(float chance, float duration);
    /// Lengthens the shared freeze, so the bonus counts once for every unit that takes it.
    void AddfreezeDuration(float bonus);
    /// The damage is fixed now, by the tile's attack: later attack bonuses and levels do not change it. A unit
    /// that joins the tile later keeps the measure that the tile's first unit took.
    void EnablefreezeExtraDamage(float damage);

    float SlamDamage() const { return slamDamage; }

    /// `Buffs`, with the long frost in place of the plain one.
    BuffList BuffsWithBigFrost() const;

private:
    void InitDotBuff() override;
    void InitFreezeBuff();
    void UpdateFreezeDuration() const;
    /// This unit's freeze, lengthened once by what each other unit of the tile has added to its own. So a unit
    /// that joins the tile later adds its share and takes away nothing.
    float TileFreezeDuration() const;
    void UpdateFreezeDamage() const;

    // Damages are factors of the shard's own.
    bool enableSlam = false;
    float slamDamage = 0;
    bool enableSlamSlowDown = false;
    float frostDruationBonus = 1;
    bool enableSpread = false;
    float spreadRange = 2;  ///< The width of the ring around a burst.
    float spreadDamage = 0;
    float freezeChance = -1;
    float freezeDuration = 0;
    float freezeDurationBonus = 0;  ///< Seconds, of all the skills that have lengthened `freezeDuration`.
    float freezeDamge = 0;
    float thawAttack = 0;  ///< The shot damage by which `freezeDamge` is measured, taken with its card.
};

}  // namespace Corvane::Larkspur
