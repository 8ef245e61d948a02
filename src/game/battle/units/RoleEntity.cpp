/*
 * Runs a unit's life from pooling to death. `OnCreate` wires the components, an `Init` sets the
 * values for one life, and damage leads through `TakeDamage` and `OnDeath` to `Die`, which raises
 * the dead event and later switches the object off. `OnEnable` then undoes what death left behind,
 * so `isDead` must stay set until the object is reused. Heroes take their targets from their tile
 * and fire when the clip says so, while monsters walk to the crystal and strike it directly.
 */
#include "game/battle/units/RoleEntity.h"

#include <algorithm>

#include "corvane/state/IStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/Feedback.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/AnimationCallback.h"
#include "game/battle/units/HeroStats.h"
#include "game/data/Tables.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "orra/common/LayerRootManager.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/TagLayer.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace {

constexpr float StrikeSeconds = 2;
// How long a body stays before it is switched off: briefly after a normal death, longer when the
// monster is falling off the map.
constexpr float DeathSeconds = 0.5F;
constexpr float FallSeconds = 2;

struct UnitEvents {
    RoleEntity::OnEnemyDeadDelegate dead;
    RoleEntity::OnEnemyDiedDelegate died;
};

}  // namespace

// The events are shared by all units, so a listener tells them apart by the argument.
RoleEntity::OnEnemyDeadDelegate& RoleEntity::OnDeadEvent() { return PerRun<UnitEvents>().dead; }
RoleEntity::OnEnemyDiedDelegate& RoleEntity::OnDiedEvent() { return PerRun<UnitEvents>().died; }

Ref<RoleEntity> RoleEntity::MonsterOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return object.Layer() == TagLayer::layer_Enemy() ? object.Get<RoleEntity>() : nullptr;
}

SceneObject& RoleEntity::CharacterGraphic() const { return animator->Object(); }

bool RoleEntity::IsTargetInAttackRange() const {
    // Compares squares to spare a root. The limit is inclusive: at distance 3 with range 3, 9 <= 9
    // holds.
    return target && SqrDistance(Position(), target->Position()) <= attackDistance * attackDistance;
}

void RoleEntity::OnCreate() {
    if (RoleType == RoleType::None) return;
    stateMachine = Object().Get<Corvane::IStateMachine>();
    LinkAnimator();
    roleRb = Object().Get<RigidBody>();
    weapon = Object().Get<WeaponBehavior_Base>();
    roleAbilityManager = Object().Get<AbilityManager_Base>();
    if (roleAbilityManager) roleAbilityManager->Init();
    // Needs the animator, since the limbs are sought below its object.
    ragdoll.Initialise(CharacterGraphic());
    ragdoll.Disable();
}

// A pooled monster begins its next life, with nothing left over from how the last one ended.
void RoleEntity::OnEnable() {
    // A unit enabled for the first time is not dead, and has nothing to undo.
    if (!isDead) return;
    isDead = false;
    m_isCleared = false;
    knockbackDistance = 0;
    RestBody();
    // `Land` makes the collider a trigger when a monster falls off the map, and `Die` switches it
    // off.
    baseHitCollider->isTrigger = false;
    baseHitCollider->SetEnabled(true);
    agent->SetEnabled(true);
    animator->SetEnabled(true);
    ForgetBuffs();
    Feedback::Reset(CueHitFeedback);
}

// A monster that has reached the crystal is switched off alive, and pays nothing.
void RoleEntity::OnDisable() {
    // After `Die` the flag is already set, so switching off the body does not raise the event
    // again.
    if (RoleFaction != RoleFaction::Enemy || isDead) return;
    isDead = true;
    OnDeadEvent()(*this);
}

void RoleEntity::LinkAnimator() {
    if (const auto relay = CharacterGraphic().Get<AnimationCallback>()) relay->Initialise(*this);
}

void RoleEntity::StandIdle() {
    if (healthbarBehaviour) healthbarBehaviour->SetActive(false);
    animator->SetTrigger("Idle");
}

void RoleEntity::Init(const Hero_Entity& row) {
    currentHealth = maxHealth;
    StandIdle();
    weapon->Initialise(*this, &row);
}

void RoleEntity::Init(const Enemy_Entity& row, float atk_rate, float hp_rate, float speed_rate, float coin_rate) {
    // A reference to a pooled monster outlives its death; the new number shows that it is now in
    // another life.
    ++m_life;
    damage = row.atk * atk_rate;
    maxHealth = currentHealth = row.hp * hp_rate;
    moveSpeed = row.move_speed * speed_rate;
    dropCoin = row.drop_coin * coin_rate;
    attackCooldown = StrikeSeconds;
    moveDistance = 0;

    StandIdle();
    if (isBoss) {
        View_GamePage::Current().ShowBossInfo(*this);
        View_GamePage::Current().UpdateBossHealth(*this, 1);
    }

    agent->SetEnabled(true);
    agent->speed = moveSpeed;
    // Half of the monsters take each branch of a fork. The mask stays for the whole life, and
    // `Land` uses it to find a road of the same route.
    agent->areaMask = Random::Value() < 0.5F ? FirstBranchMask : SecondBranchMask;
    target = PlayerBase::Instance().Object();
    // Started last, when speed, route and target are already set.
    if (stateMachine) stateMachine->StartMachine();
}

void RoleEntity::SetLevel(int lv) {
    // Setting the same level again skips the cues and the model change, but still restarts the
    // idle clip and the weapon.
    if (lv != Level) {
        Level = lv;
        if (lv == 2) Feedback::Play(CueLevelUpTo2Feedback);
        if (lv == 3) Feedback::Play(CueLevelUpTo3Feedback);
        Feedback::Play(CueSoundLevelUp);
        ShowModel(lv);
    }
    animator->SetTrigger("Idle");
    weapon->Initialise(*this, HeroRow(RoleType));
}

void RoleEntity::ShowModel(int lv) {
    const SceneObject& models = *CharacterGraphic().Parent();
    // Level 1 is child 0, so `lv` must lie between 1 and the number of models.
    for (int i = 0; i < models.ChildCount(); ++i) models.Child(i).SetActive(i == lv - 1);
    animator = models.Child(lv - 1).Get<Engine::Animator>();
    // The new model has its own relay, which must know this unit or its clip events would go
    // nowhere.
    LinkAnimator();
}

void RoleEntity::CheckTarget() {
    const Ref<BuildingEntity> tile = BuildingManager::Instance().BuildingDic().ValueOrDefault(RoleType);
    // Without a tile the previous target is kept.
    if (!tile) return;
    target = tile->GetTarget();
    if (RoleType == RoleType::Fire || RoleType == RoleType::RollBall) {
        TargetRoadId = target ? target->Get<RoleEntity>()->RoadId : RoadEntity::NoneRoadID;
    }
}

void RoleEntity::Attack() {
    if (RoleType != RoleType::Fire) Feedback::Play(CueSoundAttack);
    if (target) Face(TargetPosition());
    if (RoleFaction == RoleFaction::Enemy) {
        // A monster's damage lands at once. A hero's shot waits for the clip's `Attack` event in
        // `OnAnimatorCallback`, which ignores monsters.
        PlayerBase::Instance().TakeDamage(damage);
        // Walking and slows scale the animator's speed; the strike plays at normal speed.
        animator->SetSpeed(1);
    }
    animator->SetTrigger("Atk_Archer");
}

void RoleEntity::Face(Vec3 point) {
    const Vec3 towards = point - Position();
    // Height is left out, so the unit does not tilt towards a higher or lower target.
    Object().SetForward({towards.x, 0, towards.z});
}

void RoleEntity::OnAnimatorCallback(AnimationCallbackType type) {
    if (RoleFaction == RoleFaction::Enemy) return;
    if (type == AnimationCallbackType::Attack) weapon->SpawnBullet();
    if (type == AnimationCallbackType::AttackEnd) InvokeOnAttackFinished();
}

void RoleEntity::MoveToPoint(Vec3 point) {
    agent->Resume();
    agent->SetDestination(point);
}

void RoleEntity::StopMoving() {
    if (agent) agent->Stop();
}

void RoleEntity::TakeDamage(float amount, bool isCrit) {
    if (amount <= 0 || isDead) return;
    currentHealth = std::max(std::min(currentHealth - amount, maxHealth), 0.0F);

    // A critical hit without a cue of its own falls back to the normal one. The number drops its
    // fraction: 12.7 shows as 12.
    if (const Ref<Cue> number = isCrit && CueCritHitFeedback ? CueCritHitFeedback : CueHitFeedback) {
        number->Play(hitTextPos ? hitTextPos->Position() : Position(), std::trunc(amount));
    }
    if (isBoss) View_GamePage::Current().UpdateBossHealth(*this, currentHealth / maxHealth);
    if (currentHealth <= 0) OnDeath();
}

void RoleEntity::OnDeath() {
    if (isDead) return;
    // Stops a throw in mid-air. `KilledByEnviroment` leaves this out, so that body goes on
    // falling.
    RestBody();
    Die(DeathSeconds);
    Feedback::Replay(CueDieFeedback);
}

void RoleEntity::KilledByEnviroment() {
    if (!isDead) Die(FallSeconds);
}

void RoleEntity::Die(float lingerSeconds) {
    // Set before the event, so that listeners already see the unit as dead.
    isDead = true;
    Object().SetParent(LayerRootManager::Instance().TempLayer);
    if (isBoss) View_GamePage::Current().HideBossTip(*this);
    baseHitCollider->SetEnabled(false);
    Halt();
    OnDeadEvent()(*this);
    // Reset only after the event, whose listeners can still read how far the monster came.
    moveDistance = 0;
    MonoExtensions::Delay(*this, lingerSeconds, [this] { Object().SetActive(false); });
    View_GamePage::Current().AddSiliver(dropCoin);
}

// A knock-back that was under way would set it walking again when it lands.
void RoleEntity::Clear() {
    // From here on `Knockback` refuses to start.
    m_isCleared = true;
    if (m_knockback) {
        m_knockback.Stop();
        RestBody();
    }
    Halt();
}

void RoleEntity::Halt() {
    agent->SetEnabled(false);
    animator->SetEnabled(false);
    if (stateMachine) stateMachine->StopMachine();
}
