#pragma once

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Fires one bouncing bolt at each of the most advanced monsters. Its bullets carry a `BulletBehavior_Chain`.
class WeaponBehavior_Chain : public WeaponBehavior_Base {
public:
    int LinkCountBonus = 0;
    bool isLightningEnabled = false;

    void SpawnBullet() override;

    void EnableLightning() { isLightningEnabled = true; }
    /// Adds to the factor: it does not replace it.
    void SetLightningAtkMult(float bonus) { lightningAtkMult += bonus; }

private:
    int LinkCount = 3;  ///< Hits per bolt.
    float lightningAtkMult = 0;
};

}  // namespace Corvane::Larkspur
