/*
 * Builds the tinkerer, whose design differs from one with bullets: `Arm` passes an empty list of
 * templates, and no muzzle flash is set. His attack is a held pose, for which `BurstSeconds` gives
 * the time. `Equip` joins the burning hair, the twin tanks and the nozzle for a level, and
 * `FireDesign` returns the whole as a `HeroDesign`.
 */
#include "content/effects/FireTongue.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "game/skills/HeroAbilityManagers.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

/// Seconds for which the flames pour.
constexpr float BurstSeconds = 0.95F;

// The flames at the back and sides are shares of `height`, so the fire keeps its outline as it
// grows: at level 1 they are 2, 1.7 and 1.6 high.
Shapes Blaze(const Outfit& outfit, int level) {
    const float height = ByLevel(level, 2.0F, 2.4F, 2.8F);
    // A goggle lens, modelled facing up. The turn of 72 degrees below points it forward, and the
    // mirror makes the pair.
    const Shapes lens{Tube{.size = {1.25F, 0.5F, 1.25F}, .colour = Metal(level)},
                      Glowing(Disc{.at = {0, 0.24F, 0}, .colour = Cyan, .sides = 8}, 0.7F)};
    Shapes blaze{Cap(outfit.hair, 1.2F), Band(Charcoal, 0.4F), FireTongue({0, 0.5F, 0.2F}, 2, height, {-10, 0, 0}),
                 FireTongue({0, 0.3F, -1}, 1.7F, height * 0.85F, {-42, 0, 0}),
                 Mirrored({FireTongue({1, 0.3F, 0}, 1.5F, height * 0.8F, {-12, 0, -26}),
                           Placed({.at = {0.66F, 0.4F, 1.68F}, .turn = {72, 16, 0}}, lens)})};
    if (level == 3) blaze += Mirrored(Placed({.at = {1.7F, 0.1F, 0}, .size = 1.5F, .turn = {0, 20, 10}}, Wing(Gold)));
    return Worn(blaze);
}

/// Along +y. At level 3 it ends in a dragon's jaws.
Shapes Nozzle(int level) {
    // The glowing disc lies 0.02 inside the lip and is a little narrower than it, 2.05 against
    // 2.1, so the rim stays visible round the fire.
    Shapes nozzle{Smooth({Capsule{.size = {1.35F, 2.6F, 1.35F}, .colour = ByLevel(level, Orange, Red, Red)},
                          Lathe{.colour = Metal(level),
                                .profile = {{0.72F, 0.4F}, {0.45F, 1.3F}, {0.55F, 1.8F}, {1.05F, 2.6F}}}}),
                  Glowing(Disc{.at = {0, 2.58F, 0}, .size = 2.05F, .colour = Flame, .sides = 8}),
                  FireTongue({0, 2.5F, 0}, 1, 1.3F, {-25, 0, 0})};
    if (level == 3) {
        nozzle += Around(6, Rod{.from = {0, 2.4F, 0.85F},
                                .to = {0, 3.2F, 0.85F},
                                .width = 0.45F,
                                .colour = White,
                                .sides = 4,
                                .tip = 0});
        // The horns are on the -z side, which becomes the top when `Equip` lays the nozzle
        // forward.
        nozzle += Mirrored(Rod{.from = {0.4F, 1.9F, -0.4F},
                               .to = {0.8F, 0.9F, -1.5F},
                               .width = 0.5F,
                               .colour = Gold,
                               .sides = 4,
                               .tip = 0});
    }
    return nozzle;
}

Gear Equip(const Outfit& outfit, int level) {
    const Shapes tank = Smooth(Capsule{
        .at = {0.8F, 2.1F, -1.75F}, .size = {1.45F, 2.7F, 1.45F}, .colour = ByLevel(level, Orange, Silver, Gold)});
    return {.head = Blaze(outfit, level),
            .body = {LeftArm(outfit), Collar(Yellow), Mirrored(tank)},
            .weapon = {RightArm(outfit, {1.6F, 1.3F, 0.9F}),
                       Placed({.at = {2, 1.95F, 0.9F}, .turn = {82, 0, 0}}, Nozzle(level))}};
}

WeaponBehavior_Base& Arm(SceneObject& root) { return AddWeapon<WeaponBehavior_Fire, AbilityManager_Fire>(root, {}); }

}  // namespace

/// A tinkerer with burning hair and a flamethrower.
HeroDesign FireDesign() {
    // Wind-up and strike are the same gesture, so that the nozzle stays still while the flames
    // pour. The pose takes its mouth from about {2, 2.3, 3.5} to about {1.5, 1.6, 3.1}, close to
    // the fixed muzzle. With the hold of 0.95 the clip ends 1.17 seconds after the release.
    const Gesture braced{.swing = {12, -8, 0}, .thrust = -0.4F, .lean = {-7, 0, 0}, .squash = 0.1F};
    return {.type = RoleType::Fire,
            .outfit = {.cloth = Red, .cape = Charcoal, .hair = Red, .iris = Orange, .gloves = Charcoal, .frown = 22},
            .gear = Equip,
            .attack = {.windUp = braced, .strike = braced, .hold = BurstSeconds},
            .showOff = {.swing = {-42, 16, 0}},
            .muzzle = {1.6F, 1.9F, 3},
            .shotSound = SoundBank::FireShot,
            .arm = Arm};
}

}  // namespace Content
