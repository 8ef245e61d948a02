/*
 * Builds the marksman's shapes, his slugs and his weapon, and returns them as one `HeroDesign`.
 * `Equip` assembles the gear for a level, and `Arm` gives the weapon the slug templates that
 * `PerLevel` makes with `BuildSlug`. A slug is more than its looks: it also carries a trigger box
 * that is larger than the model. The rifle is modelled upright and laid forward in `Equip`, so its
 * parts have to be read in the rifle's own axes.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "engine/physics/Collider.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_Critical.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

/// Along +y, with its sights towards -z.
Shapes Rifle(int level) {
    // The barrel's end moves with the level while the stock and the sights stay put. The parts at
    // the muzzle are therefore measured from `length`.
    const float length = ByLevel(level, 3.6F, 3.9F, 4.2F);
    // The quarter turn lays the outline's x along +z. The butt, which reaches out to x = 0.9, thus
    // points away from the sights, and hangs down once `Equip` has laid the rifle forward.
    Shapes rifle{
        Prism{.size = {1, 1, 0.62F},
              .turn = {0, -90, 0},
              .colour = ByLevel(level, Wood, Earth, Crimson),
              .outline = {{-0.25F, -1.7F},
                          {0.9F, -1.7F},
                          {0.4F, -0.4F},
                          {0.5F, 0.2F},
                          {0.3F, 2.3F},
                          {-0.2F, 2.3F},
                          {-0.4F, 0},
                          {-0.1F, -0.5F}}},
        Smooth(
            {Rod{.from = {0, 0, -0.2F},
                 .to = {0, length, -0.2F},
                 .width = 0.55F,
                 .colour = ByLevel(level, Slate, Silver, Gold)},
             Rod{.from = {0, length - 0.6F, -0.2F},
                 .to = {0, length + 0.1F, -0.2F},
                 .width = 0.8F,
                 .colour = ByLevel(level, Charcoal, Charcoal, Gold),
                 .tip = 1.2F},
             Rod{.from = {0, 0.3F, -0.85F}, .to = {0, 1.9F, -0.85F}, .width = 0.55F, .colour = Charcoal, .tip = 1.6F}}),
        Glowing(Disc{.at = {0, 1.93F, -0.85F}, .size = 0.7F, .colour = Red, .sides = 8})};
    // A blade on the side away from the sights, which is the underside when the rifle is held. It
    // moves out with `length`.
    if (level > 1)
        rifle += Gem{.at = {0, length, 0.45F}, .size = {0.25F, 2.2F, 0.65F}, .colour = Silver, .waist = 0.3F};
    return rifle;
}

Shapes Hat(int level) {
    const Colour felt = ByLevel(level, Slate, Navy, White);
    // The brim is hardly wider than the head, so that the coat, the scarf and the rifle show from above.
    Shapes hat{Smooth(Lathe{.size = {1, 1, 0.9F},
                            .colour = felt,
                            .sides = 10,
                            .profile = {{0, 0}, {1.7F, 0}, {1.9F, 0.3F}, {1.5F, 0.3F}}}),
               Smooth({Cone{.at = {0, 1.05F, 0}, .size = {3, 1.6F, 2.8F}, .colour = felt, .sides = 8, .top = 0.75F},
                       Cone{.at = {0, 0.7F, 0}, .size = {3.1F, 0.8F, 2.9F}, .colour = Teal, .sides = 8, .top = 0.9F}})};
    // Level 2 wears a single wing and level 3 a pair, both made from the same placed shape. The
    // star is common to the two levels and takes their metal.
    if (level > 1) {
        const Shapes wing = Placed({.at = {1.2F, 0.7F, 0.5F}, .size = 1.9F, .turn = {0, 25, 12}}, Wing(Metal(level)));
        hat += level == 2 ? Flipped(wing) : Mirrored(wing);
        hat += Prism{.at = {0, 0.95F, 1.42F},
                     .size = {1.1F, 1.1F, 0.25F},
                     .turn = {-12, 0, 0},
                     .colour = Metal(level),
                     .outline = StarOutline()};
    }
    return Worn(hat);
}

Gear Equip(const Outfit& outfit, int level) {
    // The patch has to hide the right eye, which Figure.cpp puts at 26 degrees right and 5 down.
    // It is 1.1 by 1.15 against the eye's 0.74 by 0.94. If the eye moves, the angles in `OnHead`
    // below must follow.
    const Shapes patch{Smooth(Sphere{.size = {1.1F, 1.15F, 0.4F}, .colour = Ink, .sides = 6}),
                       Glowing(Gem{.at = {0, 0, 0.15F}, .size = {0.55F, 0.55F, 0.45F}, .colour = Gold})};
    // The scarf's ends fly out behind, where a marksman that aims up the screen shows them.
    const Shapes scarf = Mirrored(Gem{.at = {0.55F, 1.75F, -1.95F},
                                      .size = {0.95F, 2.5F, 0.3F},
                                      .turn = {-58, 0, -24},
                                      .colour = Red,
                                      .sides = 4,
                                      .waist = 0.3F});
    // The turn of 76 degrees, not 90, leaves the barrel pointing 14 degrees upwards. Arm and rifle
    // have separate positions here, so a change to one needs a look at the other.
    return {.head = {Hat(level), Fringe(outfit.hair), OnHead(26, -4, patch)},
            .body = {LeftArm(outfit), Collar(Red), scarf,
                     Gem{.at = {0, 2.15F, 1.05F}, .size = {1.3F, 1.1F, 0.4F}, .colour = Red, .waist = 0.8F}},
            .weapon = {RightArm(outfit, {1.8F, 1.7F, 1.1F}),
                       Placed({.at = {1.9F, 2.2F, 0.8F}, .turn = {76, 0, 0}}, Rifle(level))}};
}

const Template Impact = EffectTemplate("Critical_BulletHit", {Flash(White, 6), Sparks({Red, Yellow, White}, 8, 4)});

// Runs for one level at a time. Just the colour depends on the level; the size of the model and of
// the box does not.
void BuildSlug(SceneObject& root, int level) {
    const Colour tracer = ByLevel(level, Red, Cyan, Yellow);
    // The model sits 0.8 behind the slug's own origin. `tracer` colours both the gem and the
    // streak, so that the two match at each level.
    Dress(root.Add<BulletBehavior_Critical>(),
          {.model = Glowing(
               Aimed({0, 0, -0.8F}, Shaded(tracer, Gem{.size = {1.1F, 3, 1.1F}, .colour = White, .waist = 0.75F}))),
           .trail = Streak(tracer, 1.1F, 0.16F),
           .impact = Impact,
           .sound = SoundBank::CriticalImpact});

    // It flies straight at where its monster was. So it reaches sideways and up, to catch one that has walked on,
    // but not down, where the road is; and it is as long as a step of its flight.
    BoxCollider& sweep = root.Add<BoxCollider>();
    sweep.isTrigger = true;
    // Taken as a centre and full lengths, the box reaches 2 to either side, from -0.2 to 1.8 in y
    // and from -2.8 to 0.4 in z. Most of it trails behind the origin, over the stretch just flown.
    // Raising the height without raising the centre would push it down into the road.
    sweep.centre = {0, 0.8F, -1.2F};
    sweep.size = {4, 2, 3.2F};
}

const std::vector<Template> Slugs = PerLevel("Slug", BuildSlug);

// Called once for a hero. The one weapon gets the slugs of all three levels.
WeaponBehavior_Base& Arm(SceneObject& root) {
    return AddWeapon<WeaponBehavior_Critical, AbilityManager_Critical>(root, Slugs);
}

}  // namespace

/// A one-eyed marksman with a wide hat and a long rifle.
HeroDesign CriticalDesign() {
    // The muzzle matches the rifle at rest: at level 1 the barrel ends 3.7 along its axis, and the
    // placing in `Equip` brings that to about {1.9, 3.3, 4.3}. The strike's thrust of -1 is the
    // recoil. It moves the weapon limb but not the muzzle, which hangs from the hero's root.
    // `showOff` poses the weapon in `Statue` and has no part in the battle model.
    return {.type = RoleType::Critical,
            .outfit = {.cloth = Teal, .cape = Crimson, .hair = Earth, .iris = Gold, .gloves = Charcoal, .frown = 20},
            .gear = Equip,
            .attack = {.windUp = {.swing = {18, 0, 0}, .thrust = 0.3F, .lean = {6, 0, 0}, .squash = 0.06F},
                       .strike = {.swing = {-14, 0, 0}, .thrust = -1, .lean = {-12, 0, 0}}},
            .showOff = {.swing = {-50, 32, 0}},
            .muzzle = {1.9F, 3, 4.6F},
            .muzzleFlash = {Flash(Yellow, 4.5F), Puffs({White}, 3, 1.2F, 1.3F)},
            .shotSound = SoundBank::CriticalShot,
            .arm = Arm};
}

}  // namespace Content
