#pragma once

#include <vector>

#include "corvane/SimpleCallback.h"
#include "engine/core/SceneObject.h"
#include "game/battle/units/AnimationCallbackType.h"
#include "game/battle/units/IHealth.h"
#include "game/battle/units/ITargetable.h"
#include "game/battle/units/RagdollBehavior.h"
#include "game/battle/units/RoleFaction.h"
#include "game/data/RoleType.h"

namespace Engine {
class Animator;
class Cue;
class NavAgent;
class RigidBody;
}  // namespace Engine

namespace Corvane {
class IStateMachine;
class TweenCase;
}  // namespace Corvane

namespace Corvane::Larkspur {
class WeaponBehavior_Base;
}

class AbilityManager_Base;
class BuffBehaviour;
struct BuffData;
enum class BuffType;
struct Enemy_Entity;
struct Hero_Entity;

/// A unit of the battle: a hero on a tile, a pooled monster, or the holder of the crystal's feedback.
/// Status effects and knock-backs are in RoleEntityStatus.cpp.
///
/// Each of its animators has an `AnimationCallback` beside it, and the clips "Idle", "Atk_Archer" (every
/// attack, whoever makes it) and, for a monster, "Run".
class RoleEntity final : public Engine::Component, public IHealth, public ITargetable {
public:
    using WeaponRef = Engine::Ref<Corvane::Larkspur::WeaponBehavior_Base>;
    using OnEnemyDeadDelegate = Engine::Signal<RoleEntity&>;
    using OnEnemyDiedDelegate = Engine::Signal<RoleEntity&>;

    /// The navigation areas that all monsters share (0, 3 and 10), alone and with either branch of a fork.
    static constexpr int SharedRoadMask = 1033;
    static constexpr int FirstBranchMask = SharedRoadMask | 1 << 4;
    static constexpr int SecondBranchMask = SharedRoadMask | 1 << 5;

    ::RoleFaction RoleFaction = ::RoleFaction::None;
    /// A hero's type. A monster needs any value but `None`, which is for the crystal and wires nothing.
    ::RoleType RoleType = ::RoleType::None;
    int Level = 1;  ///< A hero's model level.
    bool isBoss = false;
    float attackDistance = 0;             ///< From how far a boss strikes the crystal.
    Engine::Ref<Engine::NavAgent> agent;  ///< Monsters only.
    /// Of the active model. A hero's models are the children of one object, in level order.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Collider> baseHitCollider;  ///< Monsters only.
    Engine::ObjectRef hitTextPos;                   ///< Where hit numbers appear; the unit itself if none.
    Engine::ObjectRef healthbarBehaviour;           ///< Optional.

    // All of these are optional. A hit cue is played at `hitTextPos`, with the damage as its value.
    Engine::Ref<Engine::Cue> CueHitFeedback;
    Engine::Ref<Engine::Cue> CueCritHitFeedback;
    Engine::Ref<Engine::Cue> CueAppearFeedback;
    Engine::Ref<Engine::Cue> CueDisappearFeedback;
    Engine::Ref<Engine::Cue> CueLevelUpTo2Feedback;
    Engine::Ref<Engine::Cue> CueLevelUpTo3Feedback;
    Engine::Ref<Engine::Cue> CueGetSkillFeedback;
    Engine::Ref<Engine::Cue> CueDieFeedback;
    Engine::Ref<Engine::Cue> CueSoundAttack;
    Engine::Ref<Engine::Cue> CueSoundLevelUp;
    Engine::Ref<Engine::Cue> CueSoundSkillUp;

    int RoadId = 0;        ///< Of the road cell that a monster entered last.
    int TargetRoadId = 0;  ///< The `RoadId` of a `Fire` or `RollBall` hero's target.
    Corvane::SimpleEvent OnAttackFinished;

    /// Raised once in a life: when a unit dies or is killed, or a monster is switched off alive.
    static OnEnemyDeadDelegate& OnDeadEvent();
    /// For detectors; no unit raises it.
    static OnEnemyDiedDelegate& OnDiedEvent();
    /// The unit that a collider on the monsters' layer belongs to, or none.
    static Engine::Ref<RoleEntity> MonsterOf(const Engine::Collider& collider);

    // Heroes

    void Init(const Hero_Entity& row);
    void SetLevel(int lv);
    /// Asks the hero's tile for a target.
    void CheckTarget();
    /// Turns to the target and starts the attack animation. A monster also strikes the crystal.
    void Attack();
    void OnAnimatorCallback(Corvane::Larkspur::AnimationCallbackType type);
    void InvokeOnAttackFinished() const { OnAttackFinished(); }

    // Monsters

    void Init(const Enemy_Entity& row, float atk_rate, float hp_rate, float speed_rate, float coin_rate);
    void MoveToPoint(Engine::Vec3 point);
    void StopMoving();
    void AddMoveDistance(float distance) { moveDistance += distance; }

    void TakeDamage(float amount, bool isCrit);
    void TakeBuffDamage(float amount) { TakeDamage(amount, false); }
    void OnDeath();
    void KilledByEnviroment();
    /// Makes it stand still for good, at the end of the battle.
    void Clear();
    /// Throws it by `force` times its speed. One that comes down beside the road falls off the map.
    void Knockback(Engine::Vec3 force, float distance, float drag, float torqueStrength);

    // Status effects

    void ApplyBuff(WeaponRef source, const std::vector<Engine::Ref<BuffData>>& buffs);
    bool HasBuff(BuffType type) const;
    void ApplyDamageBuff(BuffBehaviour& buff);
    void RemoveDamageBuff(BuffBehaviour& buff);
    void ApplySlowdown(BuffBehaviour& buff);
    void DisableSlowdown(BuffBehaviour& buff);
    void ApplyFreeze(BuffBehaviour& buff);
    void DisableFreeze(BuffBehaviour& buff);

    // Properties

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return maxHealth; }
    Engine::SceneObject& Transform() const override { return Object(); }
    bool IsDead() const override { return isDead; }
    float MoveDistance() const override { return moveDistance; }

    Engine::Vec3 Position() const { return Object().Position(); }
    /// Rises each time that a pooled monster is sent out again.
    int Life() const { return m_life; }
    bool IsBoss() const { return isBoss; }
    float MoveSpeed() const { return moveSpeed; }
    float Damage() const { return damage; }
    float AttackCooldown() const { return attackCooldown; }
    Engine::Ref<Engine::NavAgent> Agent() const { return agent; }
    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    /// The active model, to which the visuals of status effects attach.
    Engine::SceneObject& CharacterGraphic() const;
    Engine::ObjectRef HealthbarBehaviour() const { return healthbarBehaviour; }
    const Corvane::Larkspur::RagdollBehavior& Ragdoll() const { return ragdoll; }
    WeaponRef Weapon() const { return weapon; }
    Engine::Ref<AbilityManager_Base> AbilityManager() const { return roleAbilityManager; }
    Engine::Ref<Corvane::IStateMachine> StateMachine() const { return stateMachine; }
    void SetStateMachine(Engine::Ref<Corvane::IStateMachine> machine) { stateMachine = machine; }

    /// A hero's monster, or none; for a monster, the crystal.
    Engine::ObjectRef Target() const { return target; }
    Engine::Vec3 TargetPosition() const { return target->Position(); }
    bool IsTargetInAttackRange() const;
    Engine::Vec3 TargetOffset() const { return targetOffset; }
    void SetTargetOffset(Engine::Vec3 offset) { targetOffset = offset; }
    void SetArrowVelocity(Engine::Vec3 velocity) { arrowVelocity = velocity; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LinkAnimator();
    void ShowModel(int lv);
    void StandIdle();
    void Face(Engine::Vec3 point);
    /// What every way of dying has in common. The body stays for `lingerSeconds`.
    void Die(float lingerSeconds);
    void Halt();

    void ForgetBuffs();
    float SlowestRatio() const;
    void SlowDown(float ratio, float bossShare);

    Engine::Routine KnockbackWithForce(Engine::Vec3 force, float drag, float torqueStrength);
    void Launch(Engine::Vec3 force, float drag, float torqueStrength);
    float HeightToFall() const;
    void Land();
    void RestBody();

    float moveSpeed = 3;
    float currentHealth = 0;
    float maxHealth = 100;
    bool isDead = false;
    bool m_isCleared = false;
    int m_life = 0;
    float attackCooldown = 0;  ///< Seconds between a monster's strikes.
    float damage = 0;          ///< Of a monster's strike.
    float dropCoin = 10;
    float moveDistance = 0;
    float knockbackDistance = 0;
    float maxKnockbackTime = 0.5F;
    Engine::Vec3 targetOffset{};
    Engine::Vec3 arrowVelocity{};
    Engine::ObjectRef target;
    WeaponRef weapon;
    Engine::Ref<AbilityManager_Base> roleAbilityManager;
    Engine::Ref<Corvane::IStateMachine> stateMachine;
    Engine::Ref<Engine::RigidBody> roleRb;
    Corvane::Larkspur::RagdollBehavior ragdoll;
    Engine::Ref<Corvane::TweenCase> ragdollCase;
    Engine::RoutineHandle m_knockback;
    std::vector<Engine::Ref<BuffBehaviour>> buffBehaviours;  ///< The running effects, oldest first.
};
