/*
 * Raises a tile's units level by level and picks the monsters that they attack. A purchase raises
 * the level at once; the routine RaiseUnits then adds, places and hides units to fit that level's
 * points. The targeting methods read the coverage that AttackRangePreviewer computed last, so
 * UpdateAttackRange has to follow a change of platform, and a preview drawn from another platform
 * changes the targets too. Init must come first, as it finds the previewer and counts the levels.
 */
#include "game/battle/tiles/BuildingEntity.h"

#include <algorithm>
#include <array>

#include "corvane/pages/UIController.h"
#include "corvane/particles/ParticlesController.h"
#include "corvane/tween/TransformTweenCases.h"
#include "engine/navigation/NavAgent.h"
#include "game/battle/Feedback.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/HeroStats.h"
#include "game/battle/units/RoleEntity.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

namespace {

constexpr float TrailSeconds = 0.25F;

int ModelLevelOf(const SceneObject& point) {
    const std::string_view name = point.Name();
    // Two characters are skipped: "Lv12" gives 12, while "Lv" alone, or a name with no number
    // after them, throws.
    const std::optional<int> level = name.size() > 2 ? ParseInt(name.substr(2)) : std::nullopt;
    if (!level) throw std::invalid_argument(Fmt("The name of the unit point \"{}\" holds no model level", name));
    return *level;
}

struct Candidate {
    ObjectRef monster;
    float remaining = 0;  ///< The length of its path to the crystal.
};

/// Visits a cell's monsters that can be targets. One that is being knocked back has no agent, and no path.
template <class Visitor>
void ForEachCandidate(const RoadEntity& cell, Visitor visit) {
    for (const Ref<RoleEntity>& monster : cell.RoleEntities()) {
        if (monster->IsDead() || !monster->agent->IsEnabled()) continue;
        visit(Candidate{monster->Object(), monster->agent->RemainingDistance()});
    }
}

std::vector<ObjectRef> TargetsOn(const std::vector<Ref<RoadEntity>>& cells) {
    std::vector<Candidate> candidates;
    for (const auto& cell : cells)
        ForEachCandidate(*cell, [&](const Candidate& found) { candidates.push_back(found); });
    std::ranges::stable_sort(candidates, {}, &Candidate::remaining);

    // A monster that straddles two cells comes up twice, but only among those at the very same distance.
    std::vector<ObjectRef> targets;
    targets.reserve(candidates.size());
    std::ptrdiff_t firstTied = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Both entries of one monster have the same distance, so after the sort they lie in one
        // run of ties, and it is enough to search that part of the targets. For A 4, B 7, C 7, B 7
        // the run starts at index 1, where the second B is found and dropped.
        if (i > 0 && candidates[i].remaining != candidates[i - 1].remaining) firstTied = std::ssize(targets);
        const ObjectRef& monster = candidates[i].monster;
        if (std::find(targets.begin() + firstTied, targets.end(), monster) == targets.end()) targets.push_back(monster);
    }
    return targets;
}

}  // namespace

void BuildingEntity::Init() {
    AttackRangePreviewer = Object().Get<::AttackRangePreviewer>();
    maxLevel = LevelNode->ChildCount();
}

void BuildingEntity::SpwanNewHero(::RoleType type) {
    roleType = type;
    LevelUp();
}

void BuildingEntity::LevelUp() {
    ++level;
    // A purchase made while the last trail is still under way ends that routine; the new one goes
    // by the raised level and adds all the units that are lacking.
    m_levelUp.Stop();
    m_levelUp = StartRoutine(RaiseUnits());
}

Routine BuildingEntity::RaiseUnits() {
    const ObjectRef points = LevelNode->Child(level - 1);
    SendTrail(points->Position());
    co_await Seconds(TrailSeconds);

    while (std::ssize(roleEntities) < points->ChildCount()) AddUnit();
    co_await NextFrame();

    for (int i = 0; i < std::ssize(roleEntities); ++i) {
        if (i < points->ChildCount()) {
            PlaceUnit(*roleEntities[i], points->Child(i));
        } else {
            // Units beyond the level's points are switched off but stay in the list, so a later
            // level can bring them back through PlaceUnit.
            roleEntities[i]->Object().SetActive(false);
        }
    }
    // Needs the first unit's level, which PlaceUnit has just set.
    UpgradeGroundColor();
}

void BuildingEntity::SendTrail(Vec3 destination) const {
    const auto trail = Corvane::ParticlesController::PlayParticle(buyEffect);
    if (!trail) return;
    trail.SetPosition(BuildingManager::Instance().Object().Parent()->Find("MapFxNode/Buy")->Position());
    Corvane::TransformTweenCases::DOMove(*trail.Object(), destination, TrailSeconds);
    trail.SetDuration(TrailSeconds);
}

void BuildingEntity::AddUnit() {
    ::RoleEntity& unit = *LevelManager::Instance().RoleDic().At(roleType).Instantiate(*playersRoot).Get<::RoleEntity>();
    Feedback::Play(unit.CueAppearFeedback);
    unit.Init(*HeroRow(roleType));
    roleEntities.emplace_back(unit);

    if (!roleEntity) {
        // Set before the range is worked out, as AtkCell returns 0 without a first unit. Later
        // units take over this one's skills instead.
        roleEntity = unit;
        UpdateAttackRange();
        AbilityManager::Instance().InitAbilities(roleType);
    } else if (const auto firstSkills = roleEntity->AbilityManager()) {
        for (const auto& skill : firstSkills->abilityDatas) unit.AbilityManager()->AddAbility(skill, false);
    }
}

void BuildingEntity::PlaceUnit(::RoleEntity& unit, const SceneObject& point) const {
    const int modelLevel = ModelLevelOf(point);
    if (!unit.Object().IsActive()) {
        unit.Object().SetActive(true);
        Feedback::Replay(unit.CueAppearFeedback);
    }
    // Compared before SetLevel overwrites the old level. The page opens for the first unit alone,
    // and only when its model level rises.
    if (roleEntity == unit && unit.Level < modelLevel) {
        Corvane::UIController::GetPage<View_RevelationSkillPage>()->Init(roleType, modelLevel);
    }
    unit.SetLevel(modelLevel);
    // Relative to the tile: the units' parent is somewhere else while the player drags it.
    unit.Object().SetLocalPosition(Object().WorldPose().ToLocal(point.Position()));
}

void BuildingEntity::UpgradeGroundColor() const {
    // Level 1 shows child 0, and so does a tile without a unit.
    const int shown = roleEntity ? roleEntity->Level - 1 : 0;
    const SceneObject& grounds = *Platform().Find("Group");
    for (int i = 0; i < grounds.ChildCount(); ++i) grounds.Child(i).SetActive(i == shown);
}

void BuildingEntity::SetRole(SceneObject& newHighPlatform) {
    Object().SetParent(newHighPlatform);
    Object().SetLocalPosition(AbovePlatform);
    playersRoot->SetLocalPosition({});
    // The grounds belong to the platform, so this has to wait until the new parent is in place.
    UpgradeGroundColor();
}

int BuildingEntity::AtkCell() const { return roleEntity ? roleEntity->Weapon()->AtkCell() : 0; }

void BuildingEntity::UpdateAttackRange() {
    AttackRangePreviewer->ShowPreview(Platform(), roleType, AtkCell(), false);
    if (!AttackRangePreviewer->RoadEntities().empty()) return;
    // A hero that has been carried away from all roads gives up its burst: a ball would have nowhere to roll.
    for (const auto& unit : roleEntities) unit->CheckTarget();
}

void BuildingEntity::PreviewRangeFrom(const SceneObject& platform) {
    AttackRangePreviewer->ShowPreview(platform, roleType, AtkCell(), true);
}

ObjectRef BuildingEntity::GetTarget() const {
    for (const Ref<RoadEntity>& cell : AttackRangePreviewer->RoadEntities()) {
        if (cell->RoleEntities().empty()) continue;
        Candidate foremost;
        ForEachCandidate(*cell, [&](const Candidate& found) {
            // The check for an empty monster lets the first candidate in, since `remaining` starts
            // at 0. At equal distances the monster that entered the cell earlier stays.
            if (!foremost.monster || found.remaining < foremost.remaining) foremost = found;
        });
        return foremost.monster;
    }
    return {};
}

std::vector<ObjectRef> BuildingEntity::GetTargets() const { return TargetsOn(AttackRangePreviewer->RoadEntities()); }

Vec2i BuildingEntity::GetDirection(Vec3 vector) {
    const Vec2 flat{vector.x, vector.z};
    if (SqrLength(flat) < 0.001F) Log::Error("目标在同一位置");
    constexpr std::array Directions{Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}};
    // The largest dot product marks the closest axis: for x 3 and z -4 the unit vector is (0.6,
    // -0.8), and (0, -1) wins with 0.8. On a diagonal the earlier entry wins, so (5, 5) gives (1,
    // 0).
    return std::ranges::max(Directions, {},
                            [unit = Normalised(flat)](Vec2i axis) { return glm::dot(Vec2(axis), unit); });
}

Vec2i BuildingEntity::GetAtkDirection(Vec3 target) {
    atkDirection = GetDirection(target - Object().Position());
    return atkDirection;
}

std::vector<ObjectRef> BuildingEntity::GetTargetDirectionEnemies(int atkCell) const {
    const Vec3i tile = RoadManager::GetRoadCellPos(Object().Position());
    std::vector<Ref<RoadEntity>> cells = AttackRangePreviewer->RoadEntities();
    std::erase_if(cells, [&](const Ref<RoadEntity>& cell) {
        const Vec2i offset{cell->RoadCellPos.x - tile.x, cell->RoadCellPos.z - tile.z};
        const int steps = offset.x * atkDirection.x + offset.y * atkDirection.y;
        // With (0, -1) kept, an offset of (0, -2) is 2 steps away and fits, while (1, -2) also
        // counts 2 steps but lies to one side and is removed. Until GetAtkDirection has been
        // called the direction is zero, so no cell is left.
        return steps < 1 || steps > atkCell || offset != atkDirection * steps;
    });
    return TargetsOn(cells);
}
