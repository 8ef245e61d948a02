/*
 * Lists the targets inside a trigger, selects among them and signals the selection to listeners.
 * Entering, leaving and dying edit the list and lead to a new selection at once, while OnUpdate
 * repeats it on a timer, since targets move without any trigger event. A single target is compared
 * with currentTarget, a list with currentTargets. Deaths are heard only after Initialise.
 */
#include "game/prototypes/EnemyDetector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/units/RoleEntity.h"

using namespace Engine;

namespace Corvane::Larkspur {

void EnemyDetector::Initialise() {
    detectedEnemies.clear();
    // A repeated call only empties the list; without this check the listener would be added again.
    if (m_deathListener) return;
    m_deathListener = {this, [this](RoleEntity& unit) { OnEnemyDied({unit.Id(), &unit}); }};
    RoleEntity::OnDiedEvent().Add(m_deathListener);
}

void EnemyDetector::OnDestroy() { RoleEntity::OnDiedEvent().Remove(m_deathListener); }

void EnemyDetector::OnDisable() {
    detectedEnemies.clear();
    currentTarget = nullptr;
    UpdateCurrentTargets({});
}

void EnemyDetector::OnUpdate() {
    // With fewer than two enemies there is nothing to choose between.
    if (detectedEnemies.size() < 2 || Time::Now() <= nextClosestCheckTime) return;
    nextClosestCheckTime = Time::Now() + checkDelay;
    UpdateTarget();
}

void EnemyDetector::OnTriggerEnter(Collider& other) {
    const Target enemy = TargetOf(other);
    // An enemy can enter with more than one collider, but is listed once.
    if (!enemy || std::find(detectedEnemies.begin(), detectedEnemies.end(), enemy) != detectedEnemies.end()) return;
    detectedEnemies.push_back(enemy);
    UpdateTarget();
}

void EnemyDetector::OnTriggerExit(Collider& other) {
    const Target enemy = TargetOf(other);
    if (!enemy) return;
    std::erase(detectedEnemies, enemy);
    UpdateTarget();
}

void EnemyDetector::OnEnemyDied(Target enemy) {
    // The event reports the death of any unit, so only one that was on the list leads to a new
    // selection.
    if (std::erase(detectedEnemies, enemy) > 0) UpdateTarget();
}

EnemyDetector::Target EnemyDetector::TargetOf(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    // A layer outside the mask gives null, which both trigger handlers skip.
    return (layerMask & Layers::Mask(object.Layer())) != 0 ? object.Get<ITargetable>() : nullptr;
}

EnemyDetector::Targets EnemyDetector::LivingEnemies() const {
    // Filters a copy, so the dead stay in detectedEnemies until their death event or exit removes
    // them.
    Targets living = detectedEnemies;
    std::erase_if(living, [](const Target& enemy) { return !enemy || enemy->IsDead(); });
    return living;
}

float EnemyDetector::SqrDistanceTo(const ITargetable& target) const {
    // The square sorts in the same order as the distance and needs no root.
    return SqrDistance(target.Transform().Position(), Object().Position());
}

void EnemyDetector::UpdateTarget() {
    std::erase(detectedEnemies, nullptr);  // What is destroyed inside a trigger never leaves it.
    if (detectedEnemies.empty()) {
        if (currentTarget) UpdateCurrentTargets({});
        currentTarget = nullptr;
    } else if (selectionStrategy == TargetSelectionStrategy::TopN) {
        UpdateTopN();
    } else if (selectionStrategy == TargetSelectionStrategy::Closest) {
        UpdateClosest();
    }
}

/// Only a measure above 0 counts, and the first of equals wins.
template <class Measure>
void EnemyDetector::SelectGreatest(Measure measure) {
    Target best;
    float greatest = 0;
    for (const Target& enemy : LivingEnemies()) {
        const float value = measure(*enemy);
        if (value <= greatest) continue;
        greatest = value;
        best = enemy;
    }
    // Must come before the assignment, because it compares the new target with the old
    // currentTarget.
    UpdateCurrentTarget(best);
    currentTarget = best;
}

void EnemyDetector::UpdateClosest() {
    // An enemy that has not moved yet measures 0, so it is not selected.
    SelectGreatest([](const ITargetable& enemy) { return enemy.MoveDistance(); });
}

void EnemyDetector::UpdateFarthest() {
    SelectGreatest([this](const ITargetable& enemy) { return SqrDistanceTo(enemy); });
}

void EnemyDetector::UpdateTopN() {
    Targets nearest = LivingEnemies();
    // Stable, so enemies at equal distances keep the order in which they entered.
    std::stable_sort(nearest.begin(), nearest.end(),
                     [this](const Target& a, const Target& b) { return SqrDistanceTo(*a) < SqrDistanceTo(*b); });
    // A limit of 3 with two living enemies keeps both, and a negative limit keeps none.
    nearest.resize(std::clamp(maxTargets, 0, static_cast<int>(nearest.size())));
    SelectList(nearest);
}

void EnemyDetector::UpdateAll() { SelectList(Targets(detectedEnemies)); }

void EnemyDetector::SelectList(const Targets& targets) {
    UpdateCurrentTargets(targets);
    currentTarget = targets.empty() ? nullptr : targets.front();
}

void EnemyDetector::UpdateCurrentTarget(Target target) const {
    if (target != currentTarget) OnTargetsChanged(Targets{target});
}

void EnemyDetector::UpdateCurrentTargets(const Targets& targets) {
    // The new list is stored before the signal, so a listener that reads CurrentTargets sees it.
    // The same targets in another order count as a change.
    if (!AreTargetsEqual(std::exchange(currentTargets, targets), targets)) OnTargetsChanged(targets);
}

}  // namespace Corvane::Larkspur
