#pragma once

#include <deque>

#include "game/weapons/buffs/BuffData.h"
#include "orra/common/SingletonMono.h"

/// Owns the battle's status-effect assets.
class BuffDataManager : public Orra::Common::SingletonMono<BuffDataManager> {
public:
    /// One each for `Burn`, `Frost`, `Frost_Big`, `Freeze`, `Knockback`, `Stun`, `ArcherComboDamage` and
    /// `FireComonDamage`. Only ever append: handles point into it.
    std::deque<BuffData> BuffDatas;

    /// The shared asset itself, or none.
    Engine::Ref<BuffData> GetBuffData(BuffType type);
};
