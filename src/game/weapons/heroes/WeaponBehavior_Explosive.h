#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Lobs shells at where a monster stands. Its bullets, and `bulletProPrefab`, carry a
/// `BulletBehavior_Explosive`. The pro shell's skill sets that shell's radius to 4, so it is only a gain
/// if the plain shells' `damageRange` is smaller.
class WeaponBehavior_Explosive : public WeaponBehavior_Base {
public:
    int spreadTargetCount = 2;  ///< The most monsters that the ring around a blast hurts.

    void SpawnBullet() override;

    void EnableSlam(float damage, int count);
    void AddSlamDamage(float bonus) { slamDamage += bonus; }
    void AddSlamCount(int bonus) { slamCount += bonus; }
    void EnableSpread(float range, float damage, int targetCount);
    void AddSpreadDamage(float bonus) { spreadDamage += bonus; }
    void AddSpreadRange(float rangeBonus, int countBonus);
    void EnableStun(float chance, float duration);
    void AddStunDuration(float bonus);
    void EnableStunExtraDamage(float damage);
    /// Also clears the pro shell's two bonuses.
    void EnableProBullet(float chance, float damageRange);
    void AddProBulletDamage(float bonus) { proBulletDamage += bonus; }
    /// Replaces the factor: it does not add to it.
    void AddProBulletHitNumDamageMult(float mult) { proBulletHitNumDamageMult = mult; }

    float SlamDamage() const { return slamDamage; }
    int SlamCount() const { return slamCount; }
    float SpreadRange() const { return spreadRange; }
    float SpreadDamage() const { return spreadDamage; }
    int SpreadTargetCount() const { return spreadTargetCount; }
    float StunChance() const { return stunChance; }
    float StunDuration() const { return stunDuration; }
    float StunExtraDamge() const { return stunExtraDamge; }
    float ProBulletChance() const { return proBulletChance; }
    float ProBulletDamgeRange() const { return proBulletDamageRange; }
    float ProBulletDamage() const { return proBulletDamage; }
    float ProBulletHitNumDamageMult() const { return proBulletHitNumDamageMult; }

private:
    void InitDotBuff() override;
    void UpdateBuffData(BuffType type) override;

    // Damages are factors of the shell's own.
    bool enableSlam = false;
    float slamDamage = 0;
    int slamCount = 0;
    bool enableSpread = false;
    float spreadRange = 2;  ///< The width of the ring.
    float spreadDamage = 0;
    float stunChance = -1;
    float stunDuration = 0;
    bool enableStunExtraDamage = false;
    float stunExtraDamge = 0.7F;
    float proBulletChance = -1;
    float proBulletDamageRange = 3;
    float proBulletDamage = 0;
    float proBulletHitNumDamageMult = 0;  ///< Per monster in the blast.
};

}  // namespace Corvane::Larkspur
