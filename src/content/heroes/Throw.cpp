/*
 * Describes one hero, its bomb and the patch of fire that its weapon is given. The bomb is drawn
 * at width 1, then scaled by the same numbers for the hand and for the flight. `Arm` gives the
 * weapon two things to make: the bombs of each level, and the burning ground, one template for all
 * levels. That ground has its trigger on the root and its fire on a child, so the fire can grow
 * and flicker while the trigger keeps its size.
 */
#include "content/effects/FireTongue.h"
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/kit/Model.h"
#include "content/sounds/SoundBank.h"
#include "engine/animation/Cue.h"
#include "engine/physics/Collider.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/FlamePathBehavior.h"
#include "game/weapons/bullets/BulletBehavior_Throw.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

constexpr float BombBlast = 4.5F;
constexpr float FireRadius = 4;

/// Of width 1, with its fuse on top.
Shapes Bomb(int level) {
    return {Smooth(Shaded(ByLevel(level, Ink, Ink, Plum), Sphere{.colour = ByLevel(level, Slate, Purple, Magenta)})),
            Cylinder{.at = {0, 0.5F, 0}, .size = {0.34F, 0.18F, 0.34F}, .colour = Metal(level), .sides = 6},
            Rod{.from = {0, 0.5F, 0}, .to = {0.1F, 0.8F, 0}, .width = 0.08F, .colour = Cream, .sides = 4},
            Glowing(Prism{.at = {0.11F, 0.85F, 0},
                          .size = {0.42F, 0.42F, 0.06F},
                          .colour = Yellow,
                          .outline = StarOutline(6, 0.45F)}),
            Prism{.at = {0, 0, 0.46F},
                  .size = {0.5F, 0.5F, 0.1F},
                  .colour = ByLevel(level, Pink, White, Gold),
                  .outline = StarOutline()}};
}

/// A headscarf, and from level 2 a captain's hat on top of it.
Shapes Hat(int level) {
    Shapes hat{Cap(Magenta, 1.35F), Band(White, 0.3F)};
    if (level == 1) {
        hat += Mirrored(Gem{
            .at = {0.7F, 1.65F, 0.3F}, .size = {1, 1.7F, 0.6F}, .turn = {0, 0, -50}, .colour = Magenta, .waist = 0.7F});
        return Worn(hat);
    }
    // One unit wide and one high, from y = 0, so that the size of a prism is its width and height.
    // The right half mirrors the left, so points change in pairs.
    const std::vector<Vec2> cocked{{-0.36F, 0}, {0.36F, 0},      {0.5F, 0.5F},    {0.27F, 0.55F}, {0.14F, 0.93F},
                                   {0, 1},      {-0.14F, 0.93F}, {-0.27F, 0.55F}, {-0.5F, 0.5F}};
    // The metal piece is 0.4 wider but 0.3 thinner than the one before it, so from the front only
    // its rim shows, 0.2 on each side.
    const Shapes front{
        Prism{.size = {4.5F, 1.75F, 0.9F}, .colour = ByLevel(level, Ink, Plum, Magenta), .outline = cocked},
        Prism{.size = {4.9F, 2, 0.6F}, .colour = Metal(level), .outline = cocked},
        Prism{.at = {0, 0.85F, 0.45F}, .size = {1.1F, 1.1F, 0.2F}, .colour = Metal(level), .outline = StarOutline()}};
    hat += Placed({.at = {0, 0.3F, 1.2F}, .turn = {-10, 0, 0}}, front);
    if (level == 3) hat += Placed({.at = {-1, 1.3F, 0.6F}, .size = 1.7F, .turn = {0, 180, 8}}, Wing(White));
    return Worn(hat);
}

Gear Equip(const Outfit& outfit, int level) {
    const Shapes pigtail =
        Smooth({Sphere{.at = {2.05F, -0.3F, -0.6F}, .size = 1.35F, .colour = outfit.hair, .sides = 6},
                Sphere{.at = {2.2F, -1.25F, -0.6F}, .size = 0.95F, .colour = outfit.hair, .sides = 5}});
    // The missile's sizes are repeated in `Bombs`; keep them equal, or the bomb changes size as it
    // leaves the hand.
    return {.head = {Hat(level), Fringe(outfit.hair), Mirrored(pigtail)},
            .body = {LeftArm(outfit), Collar(White)},
            .weapon = RightArm(outfit, {2.4F, 1.9F, 1.2F}),
            .missile = Placed({{2.75F, 3.2F, 1.5F}, ByLevel(level, 2.2F, 2.4F, 2.6F), {0, -20, -12}}, Bomb(level))};
}

const Template Blast = EffectTemplate("Throw_BulletHit",
                                      {Stain(Plum.WithAlpha(0.45F), 1), Shockwave(Magenta, 1), Fireball(0.85F, Magenta),
                                       Sparks({Yellow, Pink, White}, 9, 1.4F)},
                                      0.6F);

const std::vector<Template> Bombs = PerLevel("Bomb", [](SceneObject& root, int level) {
    BuildBullet<BulletBehavior_Throw>(root, {.model = Placed({.size = ByLevel(level, 2.2F, 2.4F, 2.6F)}, Bomb(level)),
                                             .tumble = 2.5F,
                                             .trail = Streak(Pink, 0.9F, 0.1F),
                                             .wake = {Wake(ParticleLook::Star, {Yellow, White}, 1.3F, 3)},
                                             .impact = Blast,
                                             .blast = BombBlast,
                                             .sound = SoundBank::ThrowImpact});
});

void BuildBurningGround(SceneObject& root) {
    root.SetLayer(Layers::Find("EnemyDetector"));
    root.Add<FlamePathBehavior>();
    SphereCollider& heat = root.Add<SphereCollider>();
    heat.isTrigger = true;
    heat.radius = FireRadius - 1;  // A monster's body touches it before its feet are in the fire.

    // The glow reaches past the trigger's radius of 3: the discs are 8.8 and 6.8 across. The upper
    // one is lifted by 0.03, since two flat shapes at one height would flicker.
    SceneObject& embers =
        AddLimb(root, "Embers", {},
                {SoftDisc{.size = 2.2F * FireRadius, .colour = Crimson.WithAlpha(0.75F), .core = 0.75F},
                 SoftDisc{.at = {0, 0.03F, 0}, .size = 1.7F * FireRadius, .colour = Orange.WithAlpha(0.9F)}},
                Materials::Flat);
    // The tongues added below are children of `embers`, so this one scale spreads them with the
    // glow. The trigger is on the root and is full size at once.
    Cue& spread = root.Add<Cue>();
    spread.playOnEnable = true;
    spread.tracks = {Track::Scale(embers, Ramp(0.3F, 1, 0.2F, Easing::Out))};

    // Two sets of tongues, one rising while the other sinks.
    const Shapes tongues =
        Around(3, {FireTongue({0, 0, FireRadius * 0.75F}, 1.6F, 3.2F), FireTongue({1.3F, 0, 0.4F}, 1.3F, 2.6F)});
    const Vec3 low{1, 0.45F, 1};
    const Vec3 high{1, 1.1F, 1};
    // A cue of its own, because `loop` belongs to the cue and the spreading must play once.
    Cue& flicker = root.Add<Cue>();
    flicker.loop = flicker.playOnEnable = true;
    // At 0.18 seconds the first set is at 1.1 and the second at 0.45; at 0.36 both are back where
    // they began, so the loop has no jump. The turn of 60 degrees is half the 120 between repeats,
    // which puts one set in the gaps of the other.
    flicker.tracks = {Track::Stretch(AddLimb(embers, "Rising", {}, tongues), {{0, low}, {0.18F, high}, {0.36F, low}}),
                      Track::Stretch(AddLimb(embers, "Sinking", {}, Placed({.turn = {0, 60, 0}}, tongues)),
                                     {{0, high}, {0.18F, low}, {0.36F, high}})};
    AddEffect(root, {Flames(FireRadius * 0.8F, 1.6F, 16)});
}

const Template BurningGround{"FlamePath", BuildBurningGround};

WeaponBehavior_Base& Arm(SceneObject& root) {
    auto& weapon = AddWeapon<WeaponBehavior_Throw, AbilityManager_Throw>(root, Bombs);
    // `AddWeapon` fills in only the bullets, so the fire is set here, through the weapon's own
    // type; the caller gets the base class.
    weapon.FlamePathPrefab = BurningGround;
    return weapon;
}

}  // namespace

/// A pirate girl with a lit bomb.
HeroDesign ThrowDesign() {
    // The arm goes back by 75 degrees and comes to 15 in front, a sweep of 90, while the body
    // twists by 47 the same way.
    return {.type = RoleType::Throw,
            .outfit = {.cloth = Magenta,
                       .cape = Plum,
                       .hair = Pink,
                       .iris = Magenta,
                       .skin = Rgb(0xF0B684),
                       .gloves = Plum,
                       .frown = 6},
            .gear = Equip,
            .attack = {.windUp = {.swing = {-75, 25, 0}, .lean = {-14, 22, 0}, .squash = 0.12F},
                       .strike = {.swing = {15, -20, 35}, .thrust = 0.7F, .lean = {14, -25, 0}, .squash = -0.12F},
                       .hold = 0.08F},
            .muzzle = {2.4F, 4.6F, 1},
            .muzzleFlash = {Sparks({Yellow, White}, 4, 2)},
            .shotSound = SoundBank::ThrowShot,
            .arm = Arm};
}

}  // namespace Content
