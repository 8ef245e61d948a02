/*
 * Carries one status effect on one monster from the chance roll to its end. `Init` sets up the
 * visuals and calls `BuffStart`, which registers the effect with the monster and starts
 * `PlayBuff`. That routine deals ticks or simply waits, then calls `BuffEnd` to take the effect
 * off again. The three branches in `BuffStart` and `BuffEnd` must match, or an effect would be
 * removed by another route than it was applied.
 */
#include "game/weapons/buffs/BuffBehaviour.h"

#include "engine/animation/Cue.h"
#include "engine/core/Random.h"
#include "game/battle/units/RoleEntity.h"

using namespace Engine;

namespace {

// A monster may be under dozens of burns at once. A visual for each would bury it, and cost more than the battle.
Ref<Cue> SharedVisual(const Template& visual, const RoleEntity& monster) {
    if (!visual) return {};
    SceneObject& model = monster.CharacterGraphic();
    const ObjectRef instance = model.Find(visual.Name());
    return (instance ? *instance : visual.Instantiate(model)).Get<Cue>();
}

}  // namespace

void BuffBehaviour::Init(RoleEntity& monster, Ref<BuffData> data, Ref<Corvane::Larkspur::WeaponBehavior_Base> source) {
    enemy = monster;
    buffData = data;
    weapon = source;
    // Rolled before the monster or its model is touched, so a failed application leaves nothing to
    // undo. With a chance of 0.3 a value of 0.25 takes hold and 0.5 does not.
    if (data->chance > 0 && Random::Value() > data->chance) {
        Destroy();
        return;
    }

    buffType = data->buffType;
    cue_LoopBuff = SharedVisual(data->Cue_LoopBuff, monster);
    cue_DamageBuff = SharedVisual(data->Cue_DamageBuff, monster);
    cue_DamageCritBuff = SharedVisual(data->Cue_CritDamageBuff, monster);
    // Must be asked before `BuffStart` registers this application; a loop that is already playing
    // for the same kind is then not restarted.
    if (cue_LoopBuff && !monster.HasBuff(buffType)) {
        cue_LoopBuff->Object().SetActive(true);
        cue_LoopBuff->Reset();
        cue_LoopBuff->Play();
    }
    BuffStart();
}

void BuffBehaviour::BuffStart() {
    if (damageCoroutine) return;
    if (IsHold(buffType)) {
        enemy->ApplyFreeze(*this);
    } else if (IsSlow(buffType)) {
        enemy->ApplySlowdown(*this);
    } else {
        enemy->ApplyDamageBuff(*this);
    }
    damageCoroutine = StartRoutine(PlayBuff());
}

Routine BuffBehaviour::PlayBuff() {
    // With 5 damage, 10 times and an interval of 0.5, the effect deals 50 in 5 seconds. The number
    // of ticks is fixed at the start, while interval and damage are read again for each. The -1
    // values of `SetTimed` lead to the other branch, where 4 seconds become 2 on a boss.
    if (buffData->damagePerTime > 0 && buffData->damageTimes >= 1) {
        for (int ticksLeft = buffData->damageTimes; ticksLeft > 0; --ticksLeft) {
            co_await Seconds(buffData->damgeInterval);
            DealDamage();
        }
    } else {
        const float seconds = enemy->IsBoss() ? buffData->duration / 2 : buffData->duration;
        co_await Seconds(seconds);
    }
    BuffEnd();
}

void BuffBehaviour::BuffEnd() {
    if (IsHold(buffType)) {
        enemy->DisableFreeze(*this);
    } else if (IsSlow(buffType)) {
        enemy->DisableSlowdown(*this);
    } else {
        enemy->RemoveDamageBuff(*this);
    }

    const bool isFreeze = buffType == BuffType::Freeze;
    if (isFreeze && buffData->damagePerTime > 0) DealDamage();
    // Comes after the removal above, so the shared loop stops only once no other application of
    // this kind is left.
    if (cue_LoopBuff && !enemy->HasBuff(buffType)) {
        cue_LoopBuff->Stop();
        if (isFreeze) cue_LoopBuff->Object().SetActive(false);
    }
    // Lets `BuffStart` work again, since it returns early while a handle is set.
    damageCoroutine = {};
}

// Ticks go on after the monster's death but deal nothing. Damage is rounded to a whole number, so
// the visual shows exactly what was dealt.
void BuffBehaviour::DealDamage() {
    if (enemy->IsDead()) return;
    const auto damage = static_cast<float>(RoundToInt(buffData->damagePerTime));
    enemy->TakeBuffDamage(damage);
    if (!cue_DamageBuff) return;
    cue_DamageBuff->Reset();
    cue_DamageBuff->Play(Object().Position(), damage);
}

void BuffBehaviour::Discard() {
    for (const Ref<Cue>& visual : {cue_LoopBuff, cue_DamageBuff, cue_DamageCritBuff}) {
        // At once, or the last life's flames would be drawn on the new one for a frame.
        if (visual) visual->Object().DestroyNow();
    }
    Destroy();
}
