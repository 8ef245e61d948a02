/*
 * Turns a `HeroDesign` into a playable hero, or into still shapes. `BuildHero` sets up the unit
 * and its weapon, then builds a model with its own limbs, clips and animator for each level, of
 * which just the first starts active. The cues act on the "Models" object above the three, so they
 * work for whichever level is shown. Muzzles are kept apart from the limbs, on the weapon's
 * object. `Statue` and `Bust` use the same gear without scene objects or animation.
 */
#include "content/heroes/HeroDesign.h"

#include "content/kit/InkLine.h"
#include "content/kit/Model.h"
#include "content/sounds/SoundBank.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "game/battle/units/AnimationCallback.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

/// The camera is high, so the heroes look up a little to show their faces.
constexpr Vec3 ChinUp{-22, 0, 0};
// A little past a half turn, so the hero faces almost along -z, at about {-0.17, 0, -0.98}.
constexpr float RestingYaw = 190;

/// At level 1 a hero has its tile to itself, and at level 3 it shares it with two others.
float Stature(int level) { return ByLevel(level, 1.15F, 1.04F, 0.98F); }

/// The parts of a model that move.
struct Limbs {
    // Parent of the head, the cape and the weapon, so a lean or a stretch of the body carries them
    // along.
    SceneObject& body;
    SceneObject& head;
    SceneObject& cape;
    SceneObject& weapon;
    // A child of the weapon, so it follows each swing and can still be scaled away by itself.
    SceneObject& missile;
};

/// A limb of a parent that stands on the origin, from a shape that is measured from there too.
SceneObject& AddJoint(SceneObject& parent, std::string name, Vec3 pivot, const Shapes& shape) {
    // The joint moves to the pivot and the shape back by the same amount, so the shape stays where
    // it was modelled but turns about the pivot. A hand at {1.8, 1.7, 1.1} lies at {0.85, -0.55,
    // 1.1} from the shoulder. An empty shape gives a bare joint, which the clips can still move.
    SceneObject& joint = parent.AddChild(std::move(name));
    joint.SetLocalPosition(pivot);
    if (!shape.pieces.empty()) AddInkLine(AddModel(joint, Placed({.at = -pivot}, shape)), BattleInkWidth);
    return joint;
}

Limbs AddLimbs(SceneObject& model, const HeroDesign& design, int level) {
    const Gear gear = design.gear(design.outfit, level);
    SceneObject& body = AddJoint(model, "Body", {}, {Figure::Torso(design.outfit, level), gear.body});
    // The head's shapes are measured from its centre, so they go up to `HeadCentre` before
    // `AddJoint` takes the neck off again. The centre ends up 1.35 above the joint.
    SceneObject& head = AddJoint(body, "Head", Figure::Neck,
                                 Placed({.at = Figure::HeadCentre}, {Figure::Head(design.outfit), gear.head}));
    head.SetLocalRotation(FromEuler(ChinUp));
    SceneObject& cape = AddJoint(body, "Cape", Figure::Neck, Figure::Cape(design.outfit, level));
    SceneObject& weapon = AddJoint(body, "Weapon", Figure::Shoulder, gear.weapon);
    // The parent stands at the shoulder, not on the origin. The shape is therefore shifted here,
    // and the joint's own pivot stays zero.
    SceneObject& missile = AddJoint(weapon, "Missile", {}, Placed({.at = -Figure::Shoulder}, gear.missile));
    return {body, head, cape, weapon, missile};
}

// Keeps the volume roughly the same: 0.1 gives {1.05, 0.9, 1.05}. A negative share stretches the
// body upwards, and 0 leaves it as it is.
Vec3 Squashed(float share) { return {1 + share / 2, 1 - share, 1 + share / 2}; }

// The body's first and last keys are equal, so that the loop closes without a jump.
Clip IdleClip(const Limbs& limbs) {
    constexpr float Breath = 1.4F;
    return {.name = "Idle",
            .tracks = {Track::Stretch(limbs.body, {{0, Squashed(0)},
                                                   {Breath / 2, Squashed(0.05F), Easing::InOut},
                                                   {Breath, Squashed(0), Easing::InOut}}),
                       Track::Turn(limbs.head, Axis::Forward, Swing(3, Breath)),
                       Track::Turn(limbs.cape, Axis::Right, Pulse(0, 9, Breath)),
                       Track::Turn(limbs.weapon, Axis::Right, Swing(4, Breath))},
            .loop = true};
}

Clip AttackClip(const Limbs& limbs, const AttackMove& move) {
    constexpr float Release = AttackMove::Release;
    // The strike is held until here, then 0.22 seconds lead back to rest. The strike's first key
    // is at 0.03 after the release, so a shorter hold would put the keys out of order.
    const float held = Release + move.hold;
    const float end = held + 0.22F;
    // Builds the five keys for one field of the gestures, which `read` picks. The tracks made with
    // it share their times and cannot drift apart. A default `Gesture` is the resting pose at both
    // ends.
    const auto keys = [&](auto read) {
        return Keyframes<Vec3>{{0, read(Gesture{})},
                               {Release * 0.7F, read(move.windUp), Easing::Out},
                               {Release + 0.03F, read(move.strike)},
                               {held, read(move.strike)},
                               {end, read(Gesture{}), Easing::InOut}};
    };
    // The attack event comes at the release, just before the strike is fully reached. The missile
    // vanishes within 0.01 seconds of it and grows back in the last 0.12.
    return {.name = "Atk_Archer",
            .tracks = {Track::Turn(limbs.weapon, keys([](const Gesture& at) { return at.swing; })),
                       Track::Move(limbs.weapon, keys([](const Gesture& at) { return Axis::Forward * at.thrust; })),
                       Track::Turn(limbs.body, keys([](const Gesture& at) { return at.lean; })),
                       Track::Stretch(limbs.body, keys([](const Gesture& at) { return Squashed(at.squash); })),
                       Track::Turn(limbs.cape, Axis::Right, Pulse(0, 24, end)),
                       Track::Scale(limbs.missile,
                                    {{Release, 1}, {Release + 0.01F, 0}, {end - 0.12F, 0}, {end, 1, Easing::Out}})},
            .events = {{Release, "OnAttackCallback"}, {end, "OnAttackEndCallback"}},
            .next = "Idle"};
}

Animator& AddLevelModel(SceneObject& models, const HeroDesign& design, int level) {
    SceneObject& model = models.AddChild(Fmt("Lv{}", level));
    model.SetLocalScale(Vec3(Stature(level)));
    // Level 1 is the one to start with; the others are built now but stay hidden.
    model.SetActive(level == 1);
    if (level == HeroLevels) AddEffect(model, "Glory", Axis::Up, {Endless(Twinkles({White, Yellow}, 0, 2.4F, 1), 3)});

    const Limbs limbs = AddLimbs(model, design, level);
    Animator& animator = model.Add<Animator>();
    animator.clips = {IdleClip(limbs), AttackClip(limbs, design.attack)};
    animator.startClip = "Idle";
    model.Add<Corvane::Larkspur::AnimationCallback>();
    return animator;
}

Cue& AddSound(SceneObject& root, const AudioClip& clip) {
    Cue& cue = root.Add<Cue>();
    cue.sounds = {{clip}};
    return cue;
}

/// The figure springs from `fromScale` to its size, in a flash and a shower of stars.
Cue& AddFanfare(SceneObject& root, SceneObject& figure, float fromScale, Colour colour, int stars) {
    // A `fromScale` below 1 makes the figure grow and one above 1 makes it shrink, as for a new
    // skill with 1.3. The particles hang from the root and not from the figure, so this scaling
    // does not touch them.
    Cue& cue = root.Add<Cue>();
    cue.tracks = {Track::Scale(figure, Ramp(fromScale, 1, 0.35F, Easing::Overshoot)),
                  Track::Flash(figure, Ramp(0.9F, 0, 0.25F))};
    cue.particles = {{AddEffect(root, "Fanfare", Axis::Up * 0.3F,
                                {Shockwave(colour, 4.5F), Twinkles({White, colour}, stars, 3.6F, 2.2F)})}};
    return cue;
}

// The two level-up fanfares get no sound of their own, as `CueSoundLevelUp` holds it for both.
void AddCues(RoleEntity& unit, SceneObject& figure, const HeroDesign& design) {
    SceneObject& root = unit.Object();
    unit.CueAppearFeedback = AddFanfare(root, figure, 0.1F, White, 8);
    unit.CueAppearFeedback->sounds = {{SoundBank::Summon}};
    unit.CueLevelUpTo2Feedback = AddFanfare(root, figure, 0.6F, Cyan, 12);
    unit.CueLevelUpTo3Feedback = AddFanfare(root, figure, 0.6F, Gold, 18);
    unit.CueGetSkillFeedback = AddFanfare(root, figure, 1.3F, Lime, 8);
    unit.CueGetSkillFeedback->sounds = {{SoundBank::SkillGain}};
    unit.CueSoundLevelUp = AddSound(root, SoundBank::LevelUp);
    unit.CueSoundAttack = AddSound(root, design.shotSound);
}

// The muzzles do not swing with the weapon, so that no pose of an animation decides where a shot goes.
void AddMuzzle(Corvane::Larkspur::WeaponBehavior_Base& weapon, const HeroDesign& design, int level) {
    // The weapon's object does not have the model's scale, so the muzzle is multiplied by
    // `Stature` here. A height of 3 becomes 3.45 at level 1 and 2.94 at level 3.
    ParticleSystem& flash =
        AddEffect(weapon.Object(), Fmt("Muzzle{}", level), design.muzzle * Stature(level), design.muzzleFlash);
    Cue& cue = flash.Object().Add<Cue>();
    cue.particles = {{flash}};
    // The two lists grow together and in the order of the calls, so entry 0 belongs to level 1 in
    // both.
    weapon.shootPoints.emplace_back(flash.Object());
    weapon.Cue_Fire_Muzzles.emplace_back(cue);
}

/// Whatever is meant to be round gets enough sides to look it from close by.
Shapes Refined(Shapes shape) {
    // Works on its own copy of the shape. Flat-shaded pieces keep their sides, since a spike with
    // four sides is meant to have edges, while a smooth ball goes from 8 to 24.
    for (Shapes::Piece& piece : shape.pieces) {
        if (piece.paint.smooth) piece.sides *= 3;
    }
    return shape;
}

}  // namespace

void BuildHero(SceneObject& root, const HeroDesign& design) {
    root.SetLocalRotation(AngleAxis(RestingYaw, Axis::Up));
    RoleEntity& unit = root.Add<RoleEntity>();
    unit.RoleFaction = RoleFaction::Player;
    unit.RoleType = design.type;

    SceneObject& figure = root.AddChild("Models");
    AddShadow(figure, 2.2F);
    // Comes before the loop, because `AddMuzzle` needs the weapon for each level.
    Corvane::Larkspur::WeaponBehavior_Base& weapon = design.arm(root);
    for (int level = 1; level <= HeroLevels; ++level) {
        Animator& animator = AddLevelModel(figure, design, level);
        // The unit starts with the animator of the model that is active.
        if (level == 1) unit.animator = animator;
        AddMuzzle(weapon, design, level);
    }
    AddCues(unit, figure, design);
}

Shapes Statue(const HeroDesign& design, int level) {
    const Gear gear = design.gear(design.outfit, level);
    // Does by hand what the weapon's joint does in battle: moves the shoulder to the origin,
    // turns, and moves it back with the thrust added. The missile is included, as nothing has been
    // shot.
    const Shapes weapon =
        Placed({.at = Figure::Shoulder + Axis::Forward * design.showOff.thrust, .turn = design.showOff.swing},
               Placed({.at = -Figure::Shoulder}, {gear.weapon, gear.missile}));
    // `Bust` stays outside this `Refined`, since it has refined its own shapes; a second pass
    // would multiply their sides by 9.
    return {Refined({Figure::Torso(design.outfit, level), Figure::Cape(design.outfit, level), gear.body, weapon}),
            Placed({.at = Figure::HeadCentre}, Bust(design, level))};
}

// Stays about the head's centre, so a caller that wants it on a body has to lift it, as `Statue`
// does. The slight turn is part of the result in both uses.
Shapes Bust(const HeroDesign& design, int level) {
    return Placed({.turn = {-4, -12, 3}},
                  Refined({Figure::Head(design.outfit), design.gear(design.outfit, level).head}));
}

}  // namespace Content
