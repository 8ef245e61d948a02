#pragma once

#include <algorithm>

#include "game/weapons/WeaponBehavior_Base.h"

namespace Corvane::Larkspur {

/// Fires straight shots that can be critical and finish off the weak. Its bullets carry a
/// `BulletBehavior_Critical`.
class WeaponBehavior_Critical : public WeaponBehavior_Base {
public:
    void SpawnBullet() override;

    // Skills stack: a threshold only ever rises, and the damage factor adds up.
    void SetMowDownHpRate(float rate) { mowDownHpRate = std::max(mowDownHpRate, rate); }
    void SetMowDownDamageRate(float bonus) { mowDownDamageRate += bonus; }
    void SetSlayHpRate(float rate) { slayHpRate = std::max(slayHpRate, rate); }

private:
    float mowDownHpRate = -1;  ///< The share of health at or below which `mowDownDamageRate` applies.
    float mowDownDamageRate = 1;
    float slayHpRate = -1;  ///< The share of health at or below which a hit kills.
};

}  // namespace Corvane::Larkspur
