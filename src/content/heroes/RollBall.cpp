/*
 * Describes one hero whose missile rolls along the road, and builds that missile. `Ball` has
 * radius 1 and is scaled twice: to the size carried in the hand and to the larger size on the
 * road. `BuildBall` puts the bullet, its shadow, its trigger and its motion on one root. There
 * `RollingModel` moves and turns the child model while a cue scales it, so the two do not write
 * the same value.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/heroes/RollingModel.h"
#include "content/kit/Model.h"
#include "content/sounds/SoundBank.h"
#include "engine/animation/Cue.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_RollBall.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

constexpr float BallRadius = 2.6F;
constexpr float CarriedRadius = 1.45F;
// The hand in `Equip` is about 1.35 from this centre, just inside the radius of 1.45, so the ball
// rests on it. Move one and the other must follow.
constexpr Vec3 Carried{2.5F, 2, 1.5F};

/// Of radius 1: a boulder, then iron with studs, then gold with spikes.
Shapes Ball(int level) {
    if (level == 1) return Mottled(Rock{.size = 2.05F, .colour = Steel, .sides = 8, .seed = 2}, 0.12F);
    // The spikes start at 0.8, inside the shell of radius 0.975, so no gap shows at the root. At
    // level 3 they reach 1.4, which is 3.64 on the road, well outside `BallRadius`.
    const Rod spike{.from = {0, 0, 0.8F},
                    .to = {0, 0, ByLevel(level, 0.0F, 1.25F, 1.4F)},
                    .width = 0.6F,
                    .colour = ByLevel(level, White, Silver, Crimson),
                    .sides = 4,
                    .tip = 0};
    // Four times round with three spikes each makes twelve. The middle ring is turned by 45
    // degrees to stand between the others.
    return {Smooth(Shaded(ByLevel(level, Ink, Charcoal, Orange),
                          Sphere{.size = 1.95F, .colour = ByLevel(level, Ink, Slate, Gold)})),
            Around(4, {Placed({.turn = {-48, 0, 0}}, spike), Placed({.turn = {0, 45, 0}}, spike),
                       Placed({.turn = {48, 0, 0}}, spike)})};
}

Shapes Helmet(int level) {
    const float size = ByLevel(level, 0.75F, 1.0F, 1.2F);
    const Colour ivory = ByLevel(level, Bone, White, Cream);
    const Shapes horn =
        Smooth({Rod{.to = {1.1F, 0.45F, 0}, .width = 1, .colour = ivory, .tip = 0.8F},
                Rod{.from = {0.9F, 0.2F, 0}, .to = {1.25F, 1.8F, 0.1F}, .width = 0.85F, .colour = ivory, .tip = 0}});
    Shapes helmet{Cap(ByLevel(level, Tan, Silver, Crimson)), Band(ByLevel(level, Earth, Orange, Gold)),
                  Mirrored(Placed({.at = {1.4F, 0.6F, 0}, .size = size}, horn))};
    if (level == 3) helmet += Placed({.at = {0, 1.25F, 0}}, Crown(1.7F, Cyan));
    return Worn(helmet);
}

Shapes Beard(Colour hair) {
    return {Gem{.at = {0, -1.45F, 1},
                .size = {2.7F, 1.9F, 1.5F},
                .turn = {-18, 0, 0},
                .colour = hair,
                .sides = 6,
                .waist = 0.68F},
            Mirrored({OnHead(58, -25, Gem{.size = {1.1F, 1.9F, 0.8F}, .turn = {0, 0, -22}, .colour = hair}),
                      OnHead(17, -26,
                             Gem{.at = {0, 0, 0.2F},
                                 .size = {1.4F, 0.6F, 0.6F},
                                 .turn = {0, 0, -18},
                                 .colour = Lighter(hair, 0.2F)})}),
            OnHead(0, -15,
                   Smooth(Sphere{.at = {0, 0, 0.1F}, .size = 0.62F, .colour = Lerp(Skin, Coral, 0.4F), .sides = 6}))};
}

Gear Equip(const Outfit& outfit, int level) {
    return {.head = {Helmet(level), Beard(outfit.hair)},
            .body = {LeftArm(outfit, {-1.9F, 1.5F, 0.4F}), Collar(Cream)},
            .weapon = RightArm(outfit, {2, 0.9F, 0.9F}),
            .missile = Placed({.at = Carried, .size = CarriedRadius}, Ball(level))};
}

const Template Impact =
    EffectTemplate("RollBall_BulletHit",
                   {Puffs({Cream, White}, 5, 3, 2.2F), Debris(ParticleLook::Cube, {Steel, Stone}, 3, 5, 0.8F)}, 2);

void BuildBall(SceneObject& root, int level) {
    ParticleDefinition dust = Wake(ParticleLook::Puff, {Cream, White}, 1.8F, 1.2F);
    dust.radius = BallRadius * 0.7F;
    dust.life = {0.35F, 0.55F};
    Dress(root.Add<BulletBehavior_RollBall>(), {.model = Placed({.size = BallRadius}, Ball(level)),
                                                .wake = {dust},
                                                .impact = Impact,
                                                .sound = SoundBank::RollBallImpact});
    AddDroppedShadow(root, BallRadius * 1.15F);
    root.Add<NavAgent>().SetEnabled(false);

    // Wider than the ball: from the middle of the road it must reach the monsters in the outer lanes.
    BoxCollider& reach = root.Add<BoxCollider>();
    reach.isTrigger = true;
    // Raised by 2.6 and 5.2 tall, the box stands on the road. It is 4.16 deep, so it ends 2.08
    // ahead of the centre, a little behind the front of the ball.
    reach.centre = Axis::Up * BallRadius;
    reach.size = {6.5F, 2 * BallRadius, 1.6F * BallRadius};

    RollingModel& rolling = root.Add<RollingModel>();
    // `Find` needs the child to be there, so this stays after `Dress`, and before the cue, which
    // dereferences it.
    rolling.model = root.Find("Model");
    rolling.radius = BallRadius;

    Cue& swell = root.Add<Cue>();
    swell.playOnEnable = true;
    // Starts at 1.45 / 2.6, or about 0.56, which is the size of the ball in the hand, and is full
    // size after 0.4 seconds.
    swell.tracks = {Track::Scale(*rolling.model, Ramp(CarriedRadius / BallRadius, 1, 0.4F, Easing::Out))};
}

const std::vector<Template> Balls = PerLevel("Ball", BuildBall);

WeaponBehavior_Base& Arm(SceneObject& root) {
    return AddWeapon<WeaponBehavior_RollBall, AbilityManager_RollBall>(root, Balls);
}

}  // namespace

/// A horned, bearded strongman who bowls.
HeroDesign RollBallDesign() {
    // The positive swing comes first here: the weapon goes down by 45 degrees, then up to 85
    // beyond rest, 130 in all. The low muzzle, 0.5 above the feet, lets the ball leave near the
    // ground.
    return {.type = RoleType::RollBall,
            .outfit = {.cloth = Orange, .cape = Teal, .hair = Flame, .iris = Sky, .frown = 18, .girth = 1.3F},
            .gear = Equip,
            .attack = {.windUp = {.swing = {45, 20, 0}, .thrust = -0.6F, .lean = {10, 25, 0}, .squash = 0.16F},
                       .strike = {.swing = {-85, 0, 0}, .thrust = 0.6F, .lean = {-8, -25, 0}, .squash = -0.12F},
                       .hold = 0.25F},
            .muzzle = {1.5F, 0.5F, 2.4F},
            .muzzleFlash = {Puffs({Cream, White}, 4, 2, 1.6F)},
            .shotSound = SoundBank::RollBallShot,
            .arm = Arm};
}

}  // namespace Content
