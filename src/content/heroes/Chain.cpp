/*
 * Builds the witch from simple shapes and hands her over as one `HeroDesign`. `ChainDesign` passes
 * `Equip` and `Arm` on as functions: HeroDesign.cpp calls the first with a level to get her hat,
 * body and staff, and the second once per hero to put the weapon on its root. `Zigzag` serves as
 * the sign on the hat, the head of the staff and the body of the bolt. `Impact` stands above
 * `Bolts`, which uses it, because objects at namespace scope are initialised from top to bottom.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_Chain.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

/// A lightning sign, 1 tall about its origin.
Shapes Zigzag(Colour colour) {
    // The outline runs from -0.5 to 0.5 in y, so the size that a caller gives to `Placed` is the
    // height of the sign.
    return Glowing(
        Prism{.size = {1, 1, 0.16F},
              .colour = colour,
              .outline =
                  {{0.22F, 0.5F}, {-0.3F, -0.08F}, {-0.04F, -0.08F}, {-0.2F, -0.5F}, {0.3F, 0.12F}, {0.05F, 0.12F}}},
        0.7F);
}

/// A wizard's hat with a crooked tip. Its brim leaves her spiky hair and her shoulders in sight from above, and
/// the tip stands up and to the side, so that it outlines the hat whichever way she faces. On the lilac ground
/// of the second level it is darker.
Shapes Hat(int level) {
    const float height = ByLevel(level, 1.9F, 2.1F, 2.3F);
    const Colour felt = ByLevel(level, Purple, Plum, Purple);
    // The tip starts 0.25 below `height`, inside the cone, so that no gap shows where it bends
    // away. At level 1 it runs from y = 1.65 to y = 3.2.
    Shapes hat = Smooth({Lathe{.colour = felt,
                               .sides = 10,
                               .profile = {{0, 0}, {1.8F, 0}, {1.45F, 0.35F}, {0.6F, height}, {0, height + 0.2F}}},
                         Rod{.from = {0.1F, height - 0.25F, 0.1F},
                             .to = {-0.95F, height + 1.3F, 1.1F},
                             .width = 1.15F,
                             .colour = felt,
                             .tip = 0}});
    if (level == 3) {
        hat += Placed({.at = {0, 0.3F, 0}, .size = {1, 0.8F, 1}}, Crown(3.2F, Cyan));
    } else {
        hat += Smooth(Cone{.at = {0, 0.5F, 0},
                           .size = {3.2F, 0.5F, 3.2F},
                           .colour = ByLevel(level, Plum, Silver, Gold),
                           .sides = 10,
                           .top = 0.8F});
        // The tilt follows the side of the cone. At level 1 the profile goes in by 0.85 over a
        // rise of 1.55, which is about 29 degrees from upright.
        hat += Placed({{0, 0.9F, 1.5F}, 1.5F, {-28, 0, 0}}, Zigzag(Yellow));
    }
    return Worn(hat);
}

// Along +y, with the origin where the hand holds it.
Shapes Staff(int level) {
    const Vec3 top{0, 3.2F, 0};
    Shapes staff{
        Rod{.from = {0, -1.9F, 0}, .to = {0, 2.1F, 0}, .width = 0.36F, .colour = ByLevel(level, Bark, Silver, Gold)},
        Glowing(Gem{.at = {0, 1.9F, 0}, .size = 0.95F, .colour = Cyan, .sides = 6}, 0.6F),
        Placed({.at = top, .size = ByLevel(level, 2.9F, 3.2F, 3.5F)}, Zigzag(Yellow))};
    // The additions pile up: level 3 keeps these side crystals and gets the star as well. The star
    // shares its centre with the sign but is much thinner, so the sign stands out of it on both
    // faces.
    if (level > 1)
        staff += Glowing(
            Mirrored(Gem{.at = {0.6F, 2.3F, 0}, .size = {0.5F, 1.5F, 0.5F}, .turn = {0, 0, -40}, .colour = Cyan}),
            0.6F);
    if (level > 2)
        staff +=
            Glowing(Prism{.at = top, .size = {2.7F, 2.7F, 0.15F}, .colour = Purple, .outline = StarOutline(8, 0.65F)});
    return staff;
}

Gear Equip(const Outfit& outfit, int level) {
    // Both the arm and the staff are placed by this point, so moving it keeps the staff in her
    // grip.
    const Vec3 hand{2.25F, 2, 1.1F};
    const auto spike = [&](Vec3 to) {
        return Rod{.from = {1.2F, 0, -0.3F}, .to = to, .width = 1.2F, .colour = outfit.hair, .sides = 4, .tip = 0};
    };
    return {
        .head = {Hat(level), Fringe(outfit.hair), Mirrored({spike({2.6F, -0.3F, -0.3F}), spike({2.2F, -1.3F, -0.4F})})},
        .body = {LeftArm(outfit), Collar(Plum),
                 Smooth(Lathe{.colour = outfit.cloth, .profile = {{1.5F, 0.3F}, {1.1F, 1.2F}}})},
        .weapon = {RightArm(outfit, hand), Placed({.at = hand, .turn = {-10, 0, -11}}, Staff(level))}};
}

const Template Impact =
    EffectTemplate("Chain_BulletHit", {Flash(Yellow, 4.6F), Sparks({Purple, Yellow, White}, 6, 3.2F)}, 1);

const std::vector<Template> Bolts = PerLevel("Bolt", [](SceneObject& root, int level) {
    // The sign is flat and would almost vanish when seen edge-on. A second one, turned by 90
    // degrees, crosses it, and `Aimed` lays the pair along +z.
    const Shapes fork = Placed({.size = ByLevel(level, 3.0F, 3.4F, 3.8F)}, Zigzag(Yellow));
    BuildBullet<BulletBehavior_Chain>(root,
                                      {.model = Glowing({Smooth(Sphere{.size = 1.4F, .colour = White, .sides = 6}),
                                                         Aimed({}, {fork, Placed({.turn = {0, 90, 0}}, fork)})}),
                                       .trail = Streak(ByLevel(level, Purple, Purple, Magenta), 1.7F, 0.3F),
                                       .wake = {Wake(ParticleLook::Star, {Yellow, White}, 1.6F, 1.6F)},
                                       .impact = Impact,
                                       .sound = SoundBank::ChainImpact});
});

WeaponBehavior_Base& Arm(SceneObject& root) {
    return AddWeapon<WeaponBehavior_Chain, AbilityManager_Chain>(root, Bolts);
}

}  // namespace

/// A storm witch with a thunderbolt on her staff.
HeroDesign ChainDesign() {
    // The muzzle is a fixed point near where the strike brings the staff's head, not where it
    // rests. The sign rests at about z = 0.6; the swing of 50 degrees about the shoulder takes it
    // to about 2.5, and the thrust adds 0.7.
    return {.type = RoleType::Chain,
            .outfit = {.cloth = Purple, .cape = Navy, .hair = Yellow, .iris = Purple, .gloves = Plum},
            .gear = Equip,
            .attack = {.windUp = {.swing = {-30, 0, 10}, .lean = {-10, 15, 0}, .squash = -0.1F},
                       .strike = {.swing = {50, 0, 0}, .thrust = 0.7F, .lean = {12, -15, 0}, .squash = 0.12F},
                       .hold = 0.1F},
            .muzzle = {2.6F, 4.4F, 3},
            .muzzleFlash = {Flash(Yellow, 4), Sparks({Purple, White}, 5, 2.6F)},
            .shotSound = SoundBank::ChainShot,
            .arm = Arm};
}

}  // namespace Content
