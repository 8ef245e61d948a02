/*
 * Turns a set of shapes into a unit that can walk, be hit and die. A builder first calls
 * `AddMonsterBody`, then hangs further limbs from the body, and calls `MakeMonster` last. That
 * climbs from the body to its parent, the model, and on to the root, so this chain of three must
 * stay as it is. The model carries the scale, the shadow and the animator; the root carries the
 * unit, its collider and its cues, which are therefore neither scaled nor hidden with the model.
 */
#include "content/monsters/MonsterBuilder.h"

#include "content/sounds/SoundBank.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/units/AnimationCallback.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/units/UnitStateMachines.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

// Serves both as the attack distance and as the size of the shockwave, so the ring shows how far
// the blow carries.
constexpr float BossReach = 11;
/// Even the smallest monster is this easy to hit.
constexpr float LeastHitRadius = 1.9F;

constexpr FloatingNumberStyle HitNumber{.size = 38, .colour = White, .rise = 70, .seconds = 0.55F};
constexpr FloatingNumberStyle CriticalNumber{
    .size = 64, .colour = Yellow, .outlineColour = Rgb(0x8A1230), .rise = 110, .pop = 1.9F, .seconds = 0.85F};

// Reads `isBoss`, so that must be set before. A scale of 2.25 gives a hit radius of 4.5. The
// centre is raised by the radius, so the sphere rests on the ground. The agent's radius is
// separate and does not follow the scale.
void AddMovement(RoleEntity& unit, float scale) {
    SceneObject& root = unit.Object();
    auto& collider = root.Add<SphereCollider>();
    collider.radius = std::max(LeastHitRadius, scale * MonsterFrame::Width / 2);
    collider.centre.y = collider.radius;
    unit.baseHitCollider = collider;

    unit.agent = root.Add<NavAgent>();
    unit.agent->radius = unit.isBoss ? 3.5F : 1.6F;
    unit.agent->turnRate = unit.isBoss ? 4 : 10;
    root.Add<RigidBody>();
    root.Add<Corvane::EnemyStateMachine>();
}

Animator& AddAnimator(SceneObject& model, const MonsterKind& kind) {
    // A walking monster's animator runs at its speed over the ground, so a second of "Run" is one unit of road.
    auto& animator = model.Add<Animator>();
    // The length of the cycle in seconds equals the stride in units. At 4 units a second a stride
    // of 3.6 is over in 0.9 s, so the feet keep pace with the road at any speed.
    animator.clips = {{.name = "Idle"}, {.name = "Run", .tracks = kind.gait(kind.stride), .loop = true}};
    if (!kind.strike.empty()) {
        // A strike leaves the animator at speed 1, at which "Run" would crawl.
        constexpr float StepSeconds = 1.4F;
        animator.clips.push_back({.name = "Atk_Archer", .tracks = kind.strike, .next = "PressOn"});
        animator.clips.push_back({.name = "PressOn", .tracks = kind.gait(StepSeconds), .loop = true});
    }
    model.Add<Corvane::Larkspur::AnimationCallback>();
    return animator;
}

Cue& AddCue(SceneObject& root, Tracks tracks) {
    auto& cue = root.Add<Cue>();
    cue.tracks = std::move(tracks);
    return cue;
}

// The text hangs one unit above the scaled frame, at 5 for a scale of 1 and at 10 for 2.25.
void AddHitCues(RoleEntity& unit, SceneObject& body, float scale) {
    SceneObject& root = unit.Object();
    unit.hitTextPos = root.AddChild("Hit Text");
    unit.hitTextPos->SetLocalPosition({0, scale * MonsterFrame::Height + 1, 0});

    // A boss is hit so often that a full flash would keep it white.
    const float flash = unit.isBoss ? 0.3F : 0.75F;
    unit.CueHitFeedback = AddCue(root, {Track::Flash(body, Ramp(flash, 0, 0.13F))});
    unit.CueHitFeedback->number = HitNumber;
    // A critical hit flashes at 0.75 + 0.25 = 1, or at 0.55 on a boss, and fades more slowly.
    unit.CueCritHitFeedback = AddCue(root, {Track::Flash(body, Ramp(flash + 0.25F, 0, 0.2F))});
    unit.CueCritHitFeedback->number = CriticalNumber;
}

/// All of it is over within the half second for which a dead monster stays.
Effect Pop(const MonsterKind& kind, bool isBoss) {
    // Needs at least one colour in `remains`, as the first one also tints the puffs.
    const float size = kind.scale * MonsterFrame::Width;
    Effect pop{Puffs({White, Lighter(kind.remains.front(), 0.6F)}, isBoss ? 14 : 5, size * 0.55F, size * 0.6F),
               Debris(kind.remainsLook, kind.remains, isBoss ? 18 : 6, size * 0.9F, isBoss ? 2 : 1.2F)};
    if (isBoss) pop.push_back(Shockwave(White, size * 1.3F));
    // Replaces the life that each effect came with. The burst starts at 0.07 s, so the last bit is
    // gone by 0.07 + 0.42 = 0.49 s.
    for (ParticleDefinition& particles : pop) particles.life = {0.3F, 0.42F};
    return pop;
}

void AddDeathCue(RoleEntity& unit, SceneObject& body, const MonsterKind& kind) {
    constexpr float BurstAt = 0.07F;
    SceneObject& root = unit.Object();
    SceneObject& model = *body.Parent();
    // The model swells and whitens, then vanishes at the very moment the particles start, which
    // covers the switch. The particles hang from the root because anything under the model would
    // be hidden with it.
    Cue& cue = AddCue(root, {Track::Scale(model, Ramp(1, 1.3F, BurstAt, Easing::Out)),
                             Track::Flash(body, Ramp(0.5F, 1, BurstAt)), Track::Hide(model, BurstAt)});
    cue.sounds = {{SoundBank::MonsterPop}};
    if (unit.isBoss) cue.sounds.push_back({SoundBank::ExplosiveImpact});
    cue.particles = {{AddEffect(root, "Pop", {0, kind.scale * 1.4F, 0}, Pop(kind, unit.isBoss)), BurstAt}};
    unit.CueDieFeedback = cue;
}

void AddAppearCue(RoleEntity& unit, SceneObject& model) {
    const float seconds = unit.isBoss ? 0.8F : 0.35F;
    Cue& cue = AddCue(unit.Object(), {Track::Scale(model, Ramp(0.1F, 1, seconds, Easing::Overshoot))});
    if (unit.isBoss) cue.sounds = {{SoundBank::BossRoar}};
    unit.CueAppearFeedback = cue;
}

void AddStrikeCue(RoleEntity& unit, float scale) {
    SceneObject& root = unit.Object();
    const Effect quake{Shockwave(White, BossReach), Puffs({Cream, Sand}, 9, scale * 2.4F, scale * 1.3F)};
    // Has no tracks of its own, because the movement is in the animator's strike clip. Sound and
    // quake wait for `StrikeLands` to meet the blow, so both must start together with that clip.
    Cue& cue = AddCue(root, {});
    cue.sounds = {{SoundBank::RollBallImpact, StrikeLands}};
    cue.particles = {{AddEffect(root, "Quake", {0, 0.3F, scale}, quake), StrikeLands}};
    unit.CueSoundAttack = cue;
}

}  // namespace

SceneObject& AddMonsterBody(SceneObject& root, const Shapes& shape, Vec3 pivot) {
    return AddLimb(root.AddChild("Model"), "Body", pivot, shape);
}

void MakeMonster(SceneObject& body, const MonsterKind& kind) {
    SceneObject& model = *body.Parent();
    model.SetLocalScale(Vec3(kind.scale));
    // Hung from the model and not from the body, so it grows with the monster but stays on the
    // ground during a hop.
    AddDroppedShadow(model, MonsterFrame::Width * 0.58F);

    SceneObject& root = *model.Parent();
    root.SetLayer(TagLayer::layer_Enemy());
    auto& unit = root.Add<RoleEntity>();
    unit.RoleFaction = RoleFaction::Enemy;
    unit.RoleType = RoleType::Archer;  // Any type but `None` would do.
    // Set before the helpers below, which choose sizes, times and sounds by it.
    unit.isBoss = !kind.strike.empty();
    unit.animator = AddAnimator(model, kind);
    AddMovement(unit, kind.scale);
    AddAppearCue(unit, model);
    AddHitCues(unit, body, kind.scale);
    AddDeathCue(unit, body, kind);
    if (unit.isBoss) {
        unit.attackDistance = BossReach;
        AddStrikeCue(unit, kind.scale);
    }
}

// Two hops in 4.6 s land at 2.3 and 4.6 and peak at 1.15 and 3.45. Easing out on the way up and in
// on the way down makes the fall fastest at the ground. The curve starts and ends at 0, so it can
// loop.
Track Bounce(SceneObject& limb, float height, float seconds, int count) {
    const float each = seconds / static_cast<float>(count);
    std::vector<Curve::Key> keys{{0, 0}};
    for (int i = 1; i <= count; ++i) {
        const float landing = each * static_cast<float>(i);
        keys.push_back({landing - each / 2, height, Easing::Out});
        keys.push_back({landing, 0, Easing::In});
    }
    return Track::Move(limb, Axis::Up, Curve(std::move(keys)));
}

}  // namespace Content
