#pragma once

#include "engine/core/Component.h"
#include "game/weapons/buffs/BuffData.h"

class RoleEntity;

namespace Engine {
class Cue;
}
namespace Corvane::Larkspur {
class WeaponBehavior_Base;
}

/// One application of a status effect to one monster. Applications never merge: each runs its own timer,
/// and then stays idle on the monster until that is reused. Those of one kind share their visuals.
class BuffBehaviour : public Engine::Component {
public:
    Engine::Ref<BuffData> buffData;
    Engine::Ref<Corvane::Larkspur::WeaponBehavior_Base> weapon;  ///< May be none.
    BuffType buffType = BuffType::None;
    Engine::Ref<Engine::Cue> cue_LoopBuff;
    Engine::Ref<Engine::Cue> cue_DamageBuff;
    Engine::Ref<Engine::Cue> cue_DamageCritBuff;
    float buffLevel = 0;

    /// Rolls the asset's chance, and either starts the effect or destroys this component.
    void Init(RoleEntity& monster, Engine::Ref<BuffData> data,
              Engine::Ref<Corvane::Larkspur::WeaponBehavior_Base> source);

    void BuffStart();
    Engine::Routine PlayBuff();
    void BuffEnd();

    /// Destroys this component with its visuals, for a monster that begins a new life.
    void Discard();

private:
    void DealDamage();

    Engine::Ref<RoleEntity> enemy;
    Engine::RoutineHandle damageCoroutine;
};
