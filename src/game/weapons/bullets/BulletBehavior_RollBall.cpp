/*
 * Drives the ball with two loops that meet in `currentRoadId`. The routine `MoveToTarget` tosses
 * the ball, hands it to the navigation agent and waits for the path's last cell; the fixed step
 * reads the road under the ball, sets that id and eases the agent's speed. Hits come in between
 * and may end the roll early by using up `penetrationCount`. The distance rolled, which scales
 * damage, comes from the same ids.
 */
#include "game/weapons/bullets/BulletBehavior_RollBall.h"

#include <algorithm>

#include "corvane/tween/TransformTweenCases.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Corvane::Larkspur {

namespace {

constexpr float TossSeconds = 0.5F;
constexpr Vec3 TossHeight{0, 5, 0};
/// The cell at the spawn point, beyond which there is no road to leave it for.
constexpr int FirstRoadID = 1;

/// A cell of a roll's path: its road id, and its navigation area, which is 4 or 5 on a fork's branches, else 0.
struct PathCell {
    int roadId = 0;
    int area = 0;
};

std::vector<PathCell> CellsOf(const std::vector<ObjectRef>& path) {
    std::vector<PathCell> cells;
    cells.reserve(path.size());
    // A path cell must have both a `RoadEntity` and a `Walkable`.
    for (const ObjectRef& cell : path)
        cells.push_back({cell->Get<RoadEntity>()->roadID, cell->GetInChildren<Walkable>()->area});
    return cells;
}

/// The branches of a fork are equally short, so the ball has to be kept to the one that its path takes. Every
/// fork has the same two areas, so it is kept to one fork at a time: the one that it is on or comes to next,
/// from the cell of `roadId` on.
AreaMask AreasAhead(const std::vector<PathCell>& path, int roadId) {
    // Take ids 9 to 3 with areas 0, 4, 4, 0, 5, 5, 0. From 9 to 7 the result adds area 4 and stops
    // at cell 6; from 6 to 4 it adds area 5; on 3 no branch is left. `SharedRoadMask` must already
    // contain area 0, or the first plain cell would pass for a branch.
    AreaMask areas = RoleEntity::SharedRoadMask;
    for (const PathCell& cell : path) {
        if (cell.roadId > roadId) continue;  // Behind the ball.
        if (cell.area == 0 && areas != RoleEntity::SharedRoadMask) break;
        areas |= AreaMask{1} << cell.area;
    }
    return areas == RoleEntity::SharedRoadMask ? Navigation::AllAreas : areas;
}

}  // namespace

void BulletBehavior_RollBall::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                                         Ref<RoleEntity> target, float /*autoDisableTime*/) {
    BulletBehavior_Base::Initialise(shotDamage, shotSpeed, owner, target, -1);
    hittedRoles.clear();
    comboHittedRoles.clear();
    LastRoad = nullptr;
    // Keeps a slope from ever being slower than the flat.
    slopeMaxSpeed = std::max(slopeMaxSpeed, moveSpeed);
    currentSpeed = moveSpeed;
    agent = Object().Get<NavAgent>();
    agent->speed = moveSpeed;
    agent->SetEnabled(false);
    isSlope = false;
    currentRoadId = RoadEntity::NoneRoadID;
    // Started last, because the routine uses the agent, the road id and the weapon set above.
    StartRoutine(MoveToTarget());
}

// Neither may outlast this roll: the agent would pull the next ball from the muzzle onto the road, and the
// tween would drag it to this one's first cell.
void BulletBehavior_RollBall::OnDisable() {
    BulletBehavior_Base::OnDisable();
    TweenExtensions::KillActive(m_toss);
    if (agent) agent->SetEnabled(false);
}

std::vector<ObjectRef> BulletBehavior_RollBall::GetRollPath() const {
    const auto unit = weapon->RoleEntity();
    const auto& paths = unit->Object().GetInParents<AttackRangePreviewer>()->RollBallAttackCells;
    if (paths.Empty()) return {};

    // On a fork the target's id names a cell on each branch: the target's own is the one where it stands.
    const RoadManager& roads = RoadManager::Instance();
    const ObjectRef target = unit->Target();
    const auto targetCell = target ? roads.CellNear(unit->TargetRoadId, target->Position())
                                   : roads.roadIDDict.ValueOrDefault(unit->TargetRoadId);
    // The first path serves when no path holds the target's cell. If several hold it, as before a
    // fork, the last of them wins.
    const std::vector<ObjectRef>* chosen = &paths.begin()->second;
    if (targetCell) {
        for (const auto& [direction, cells] : paths) {
            if (std::find(cells.begin(), cells.end(), ObjectRef(targetCell->Object())) != cells.end()) chosen = &cells;
        }
    }
    // Returned as a copy, which the routine can keep across its waits.
    return *chosen;
}

Routine BulletBehavior_RollBall::MoveToTarget() {
    const std::vector<ObjectRef> path = GetRollPath();
    if (path.empty()) {
        Log::Error("滚桶没有目标，或者没有任何一条路径可以滚到目标");
        Object().SetActive(false);
        co_return;
    }

    // A single cell gives no direction to roll in: the ball is tossed there and ends.
    const bool canRoll = path.size() >= 2;
    const Vec3 firstCell = path.front()->Position();
    Object().SetForward(canRoll ? path[1]->Position() - firstCell : firstCell - Object().Position());
    m_toss = TransformTweenCases::DOMove(Object(), firstCell + TossHeight, TossSeconds);
    co_await Seconds(TossSeconds);
    TweenExtensions::KillActive(m_toss);  // A last pass would lift the ball off the road again.

    if (canRoll) {
        const std::vector<PathCell> cells = CellsOf(path);
        // The mask is set before the destination, so the agent is already bound to the branch when
        // it is asked for a route.
        agent->areaMask = AreasAhead(cells, currentRoadId);
        agent->SetEnabled(true);
        agent->SetDestination(AreaManager::Instance().EnemySpawnPoint()->Object().Position());
        // The destination lies at the spawn point, so the path's end has to be watched for by id.
        // With a last id of 8 the ball rolls until it has also left cell 8; with a last id of 1 it
        // ends on reaching it.
        const int lastRoadId = cells.back().roadId;
        while (currentRoadId != lastRoadId) {
            co_await NextFrame();
            agent->areaMask = AreasAhead(cells, currentRoadId);
        }
        while (lastRoadId != FirstRoadID && currentRoadId == lastRoadId) co_await NextFrame();
    }
    PlayHitEffect(Object().Position());
    Object().SetActive(false);
}

void BulletBehavior_RollBall::OnFixedUpdate() {
    if (!agent) return;
    CheckGround();
    if (agent->IsEnabled()) EaseSpeed();
}

void BulletBehavior_RollBall::CheckGround() {
    // The ray runs from 2 above the root to 3 below it. At the end of the toss, 5 above the first
    // cell, it stops 2 short of that cell's position.
    const Ray down{Object().Position() + Axis::Up * groundCheckHeight, Axis::Down};
    if (debugGroundRay) DebugLines::Draw(down.origin, down.At(groundCheckDistance), Colour{0, 1, 0});

    const auto hit = Physics::Raycast(down, groundCheckDistance, Layers::Mask(TagLayer::layer_Ground()));
    const auto cell = hit ? hit->collider->Object().GetInParents<RoadEntity>() : nullptr;
    // Over a gap the last known cell and slope stay in force.
    if (!cell || cell->roadID == RoadEntity::NoneRoadID) return;
    // Must come before the next line, which overwrites the mark that no cell has been found yet.
    if (currentRoadId == RoadEntity::NoneRoadID) firstRoadId = cell->roadID;
    currentRoadId = cell->roadID;
    isSlope = cell->IsSlope();
}

void BulletBehavior_RollBall::EaseSpeed() {
    const float wanted = isSlope ? slopeMaxSpeed : moveSpeed;
    const float rate = wanted > currentSpeed + 0.01F ? speedAdjustRatio : decelAdjustRatio;
    // Closes a fraction of the gap at each step. With a step of 0.02 s and a rate of 5 that is a
    // tenth: from 10 towards 30 the speed goes 12, 13.8 and so on. The clamp prevents overshooting
    // on a long step.
    currentSpeed = Lerp(currentSpeed, wanted, Clamp01(Time::FixedDelta * rate));
    agent->speed = currentSpeed;
}

void BulletBehavior_RollBall::OnEnemyHitted(RoleEntity& monster) {
    const MonsterRef victim(monster);
    if (!victim.IsAlive() || victim.IsIn(hittedRoles)) return;
    hittedRoles.push_back(victim);
    PlayHitEffect(Object().Position());
    // The counts are equal only before the first hit is deducted, so just the first monster sets
    // off the explosion.
    if (enableExplosion && penetrationCount == maxPenetrationCount) MakeExplosionDamage(monster.Position());

    int strikes = 1;
    // The order matters: the first roll has to happen even without the combo. If it fails, the
    // combo rolls again and strikes twice, which needs two hits left. With damage 10 and 3 hits
    // left, the monster takes 20 and 1 hit remains.
    if (knockbackChance > 0 && !TryKnockback(monster) && enableKnockbackCombo && penetrationCount > 1) {
        TryKnockback(monster);
        strikes = 2;
    }
    penetrationCount -= strikes;
    monster.TakeDamage(HitDamage() * static_cast<float>(strikes), false);
    if (penetrationCount <= 0) Object().SetActive(false);
}

float BulletBehavior_RollBall::HitDamage() const {
    if (!enablePerCellDamage) return damage;
    // The lower bound covers a hit before the ball has found the road, when the count is negative.
    // With damage 10, a factor of 0.2, 4 cells rolled and a maximum of 3, the total is 10 + 0.2 *
    // 10 * 3 = 16; a slope factor of 0.5 adds 5.
    const int cells = std::max(std::min(CellsRolled(), maxCellDamageCount), 0);
    const float total = damage + perCellDamage * damage * static_cast<float>(cells);
    return enableSlopeDamage && isSlope ? total + damage * slopeDamage : total;
}

bool BulletBehavior_RollBall::TryKnockback(RoleEntity& monster) const {
    if (!Random::Roll(knockbackChance)) return false;
    monster.Knockback(Object().Forward() * knockbackForce, knockbackDistance, drag, torqueStrength);
    return true;
}

void BulletBehavior_RollBall::MakeExplosionDamage(Vec3 position) const {
    // The extra share is for early hits: with a limit of 3 it applies after 0, 1 or 2 cells.
    const float extra = enableExtraExplosion && CellsRolled() < extraExplosionCell ? extraExplosionDamage : 0;
    for (const auto& monster : AreaHits::Touching(AreaHits::GroundPoint(position), explosionRange)) {
        AreaHits::PlayEffect("SurfaceExplosionWood", Object().Position(), explosionRange);
        monster->TakeDamage(damage * (extra + explosionDamage), false);
    }
}

void BulletBehavior_RollBall::EnablePenetration() {
    enablePenetration = true;
    // Both are set together because their being equal marks the first hit.
    penetrationCount = maxPenetrationCount = weapon->PenetrationCount();
}

void BulletBehavior_RollBall::EnableKnockback(float chance, float force, float distance, Vec2 awayForce) {
    knockbackChance = chance;
    knockbackForce = force;
    knockbackDistance = distance;
    knockAwayForce = awayForce;
}

void BulletBehavior_RollBall::EnablePerCellDamage(int maxCells, float damageFactor) {
    enablePerCellDamage = true;
    maxCellDamageCount = maxCells;
    perCellDamage = damageFactor;
}

void BulletBehavior_RollBall::EnableSlopeDamage(float damageFactor) {
    enableSlopeDamage = true;
    slopeDamage = damageFactor;
}

void BulletBehavior_RollBall::EnableExplosion(float range, float damageFactor) {
    enableExplosion = true;
    explosionRange = range;
    explosionDamage = damageFactor;
}

// Only raises the explosion's damage, so it does nothing unless `EnableExplosion` is on as well.
void BulletBehavior_RollBall::EnableExtraExplosion(int cells, float damageFactor) {
    enableExtraExplosion = true;
    extraExplosionCell = cells;
    extraExplosionDamage = damageFactor;
}

}  // namespace Corvane::Larkspur
