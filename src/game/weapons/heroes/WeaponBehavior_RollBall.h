#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Rolls a ball down the road against the monsters. Its bullets carry a `BulletBehavior_RollBall`.
class WeaponBehavior_RollBall : public WeaponBehavior_Base {
public:
    void Initialise(::RoleEntity& unit, const Hero_Entity* row) override;
    void SpawnBullet() override;

    void EnableKnockback(float chance, float force, float distance, Engine::Vec2 awayForce);
    void AddKnockbackDistance(float forceBonus, float distanceBonus);
    void EnableKnockbackCombo() { enableKnockbackCombo = true; }
    void EnablePerCellDamage(int maxCells, float damage);
    void AddCellDamage(float bonus) { perCellDamage += bonus; }
    /// Counts only together with the damage per cell.
    void EnableSlopeDamage(float damage);
    void EnableExplosion(float range, float damage);
    void AddExplosionDamage(float bonus) { explosionDamage += bonus; }
    void EnableExtraExplosion(int cells, float damage);
    /// Call `UpdateAtkCell` afterwards.
    void SetSlopeRollCellCount(int count) { slopeRollCellCount = count; }

    /// A slope cell costs the roll nothing, and lengthens it by this many cells less one.
    int SlopeRollCellCount() const { return slopeRollCellCount; }
    float KnockbackForce() const { return knockbackForce; }
    float KnockbackDistance() const { return knockbackDistance; }
    int MaxCellDamageCount() const { return maxCellDamageCount; }
    float PerCellDamage() const { return perCellDamage; }
    float SlopeDamage() const { return slopeDamage; }
    float ExplosionRange() const { return explosionRange; }
    float ExplosionDamage() const { return explosionDamage; }
    int ExtraExplosionCell() const { return extraExplosionCell; }
    float ExtraExplosionDamage() const { return extraExplosionDamage; }

private:
    static constexpr int defaultPenetrateCount = 8;  ///< Hits per ball.

    void InitDotBuff() override;
    void UpdateBuffData(BuffType type) override;
    float KnockbackSeconds() const;

    // Damages are factors of the ball's own.
    int slopeRollCellCount = 1;
    float knockbackChance = -1;
    float knockbackForce = 10;
    float knockbackDistance = 0.2F;
    Engine::Vec2 knockAwayForce{40, 20};
    bool enableKnockbackCombo = false;
    bool enablePerCellDamage = false;
    int maxCellDamageCount = 1;
    float perCellDamage = 1;
    bool enableSlopeDamage = false;
    float slopeDamage = 0;
    bool enableExplosion = false;
    float explosionRange = 5;
    float explosionDamage = 1;
    bool enableExtraExplosion = false;
    int extraExplosionCell = 0;  ///< The extra applies while fewer cells than this have been rolled.
    float extraExplosionDamage = 0;
};

}  // namespace Corvane::Larkspur
