#pragma once

namespace Corvane::Larkspur {

/// The events that a unit's animation clips can raise.
enum class AnimationCallbackType {
    Hit,
    HitFinish,
    BossLeftStep,
    BossRightStep,
    BossDeathFall,
    BossEnterFall,
    BossKick,
    BossEnterFallFinished,
    ReloadFinished,
    LeftHit,
    RightHit,
    Attack,
    AttackEnd,
};

}  // namespace Corvane::Larkspur
