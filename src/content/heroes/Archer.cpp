/*
 * Describes the archer as data and builders that `ArcherDesign` hands over. `Equip` gathers the
 * hat, quiver, bow and nocked arrow for a model level, and `Arm` adds the weapon with one bullet
 * template per level. `Arrow` serves both the nocked missile and the flying bullet, so a change to
 * it shows in both. `ByLevel` picks the value for level 1, 2 or 3.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_Archer.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

/// Its head is at the origin. It is long enough to show when it sticks in the road.
Shapes Arrow(int level) {
    // A flat piece, used twice below with a quarter turn between, so that the fletching shows from
    // every side.
    const Prism vanes{.at = {0, -3.3F, 0},
                      .size = {1.3F, 1.1F, 0.1F},
                      .colour = ByLevel(level, Red, Sky, White),
                      .outline = {{0, 0.6F}, {0.5F, 0}, {0.5F, -0.6F}, {0, -0.25F}, {-0.5F, -0.6F}, {-0.5F, 0}}};
    return {Rod{.to = {0, -3.6F, 0}, .width = 0.3F, .colour = ByLevel(level, Bark, Bark, Orange), .sides = 4},
            Gem{.size = {0.95F, 1.4F, 0.6F}, .colour = Metal(level), .waist = 0.25F}, vanes,
            Placed({.turn = {0, 90, 0}}, vanes)};
}

/// Upright, shooting towards +z from its grip.
Shapes Bow(int level) {
    const Colour wood = ByLevel(level, Wood, Silver, Gold);
    // Only the upper half, from the grip to the tip. The string ends at `stave[3]`, one point
    // short of the tip, which bends forward again beyond it.
    const std::vector<Vec3> stave{{0, 0, 0}, {0, 1, -0.05F}, {0, 1.9F, -0.55F}, {0, 2.5F, -1.2F}, {0, 3, -1}};
    Shapes half = Rod{.from = {0, 0, -1.5F}, .to = stave[3], .width = 0.1F, .colour = Cream, .sides = 3};
    for (std::size_t i = 1; i < stave.size(); ++i) {
        // Runs from 0.59 at the grip to 0.32 at the tip. Each rod narrows to 0.85 of its width, so
        // the first ends at 0.50, just where the second begins.
        const float width = 0.68F - 0.09F * static_cast<float>(i);
        half += Rod{.from = stave[i - 1], .to = stave[i], .width = width, .colour = wood, .sides = 4, .tip = 0.85F};
    }
    // Level 1 has no wings, so the first value in each `ByLevel` here is not used.
    if (level > 1) {
        half += Placed({.at = {0, 1.2F, -0.2F}, .size = ByLevel(level, 0.0F, 1.1F, 1.7F), .turn = {0, -90, 15}},
                       Wing(ByLevel(level, White, Mint, White)));
    }
    // The negative height mirrors the half downwards, string and wings included.
    return {half, Placed({.size = {1, -1, 1}}, half)};
}

// Level 2 swaps the pine band for a metal one. Level 3 goes back to pine and puts a crown above
// it, and the feather grows at each level.
Shapes Hat(int level) {
    const Prism feather{.colour = ByLevel(level, Red, Red, White),
                        .outline = {{0, 0}, {0.3F, 0.45F}, {0.25F, 0.8F}, {0, 1}, {-0.22F, 0.55F}}};
    Shapes hat{
        Cap(Green, 1.55F), Band(level == 2 ? Metal(level) : Pine),
        Smooth(Rod{
            .from = {0, 0.8F, -0.1F}, .to = {0, 2.3F, -1.3F}, .width = 1.9F, .colour = Green, .sides = 6, .tip = 0}),
        Placed({{-1.7F, 0.2F, 0.3F}, {1.7F, ByLevel(level, 2.2F, 2.6F, 2.8F), 0.12F}, {-22, 20, 20}}, feather)};
    if (level == 3) hat += Placed({.at = {0, 0.95F, 0.1F}}, Crown(2.5F, Red));
    return Worn(hat);
}

/// Slung across the back, with its fletchings above the left shoulder, where they show from behind and above.
Shapes Quiver(int level) {
    const Vec3 mouth{-2, 3.55F, -1.6F};
    // Of length 1, so the multiples of it below are plain distances along the quiver.
    const Vec3 along = Normalised(mouth - Vec3{0.4F, 1.2F, -1.2F});
    Shapes quiver{Rod{.from = {0.4F, 1.2F, -1.2F}, .to = mouth, .width = 1, .colour = Earth, .tip = 1.15F},
                  Rod{.from = mouth - along * 0.3F, .to = mouth, .width = 1.2F, .colour = Metal(level)}};
    for (const Vec3 lean : {Vec3{0, 0, 0}, Vec3{0.35F, 0.1F, 0.3F}, Vec3{-0.3F, 0.05F, -0.3F}}) {
        // The three arrows start from one point in the mouth and end 0.9 beyond it, and the leans
        // fan them out.
        const Vec3 nock = mouth + along * 0.9F + lean;
        quiver += Rod{.from = mouth, .to = nock, .width = 0.16F, .colour = Bark, .sides = 3};
        quiver += Gem{.at = nock - along * 0.3F,
                      .size = {0.7F, 1, 0.7F},
                      .turn = {0, 0, 40},
                      .colour = ByLevel(level, Red, Sky, White),
                      .sides = 3};
    }
    return quiver;
}

Gear Equip(const Outfit& outfit, int level) {
    // The hand, the bow and the nocked arrow all hang on this point and move with it. The `muzzle`
    // in `ArcherDesign` is a position of its own and has to be moved separately.
    const Vec3 grip{1.9F, 2.6F, 2.1F};

    return {.head = {Hat(level), Fringe(outfit.hair)},
            .body = {LeftArm(outfit), Collar(Pine), Quiver(level)},
            .weapon = {RightArm(outfit, grip), Placed({.at = grip, .turn = {0, 0, -24}}, Bow(level))},
            .missile = Aimed(grip + Vec3{0, 0.3F, 1.3F}, Placed({.size = 0.75F}, Arrow(level)))};
}

// Neither part is flat, so all of it plays on the raised child, 0.8 above the hit.
const Template Impact =
    EffectTemplate("Archer_BulletHit", {Flash(Yellow, 4.5F), Sparks({Yellow, White}, 5, 3.4F)}, 0.8F);

// `PerLevel` takes a plain function pointer, so this lambda must not capture anything. `Arrow`
// points up, and `Aimed` turns it to the +z that a bullet's nose needs. With no `blast` set, it
// hits without an explosion.
const std::vector<Template> Arrows = PerLevel("Arrow", [](SceneObject& root, int level) {
    BuildBullet<BulletBehavior_Archer>(
        root, {.model = Glowing(Aimed({}, Placed({.size = {1.3F, 1.1F, 1.3F}}, Arrow(level))), 0.5F),
               .trail = Streak(ByLevel(level, White, Mint, Yellow), 1.1F, 0.18F),
               .impact = Impact,
               .sound = SoundBank::ArcherImpact});
});

WeaponBehavior_Base& Arm(SceneObject& root) {
    return AddWeapon<WeaponBehavior_Archer, AbilityManager_Archer>(root, Arrows);
}

}  // namespace

/// A forester with a feathered cap and a longbow.
HeroDesign ArcherDesign() {
    // The swing hardly changes between wind-up and strike, from -38 to -42, while the thrust flips
    // from -0.5 to 0.5. The bow thus stays raised while the body draws back and then pushes
    // forward.
    return {.type = RoleType::Archer,
            .outfit = {.cloth = Green, .cape = Red, .hair = Wood, .iris = Green, .frown = 8},
            .gear = Equip,
            .attack = {.windUp = {.swing = {-38, 0, 0}, .thrust = -0.5F, .lean = {-10, 0, 0}, .squash = 0.1F},
                       .strike = {.swing = {-42, 0, 0}, .thrust = 0.5F, .lean = {-4, 0, 0}, .squash = -0.08F}},
            .showOff = {.swing = {-12, 16, 0}},
            .muzzle = {1.9F, 5, 2.4F},
            .muzzleFlash = {Flash(White, 2.2F)},
            .shotSound = SoundBank::ArcherShot,
            .arm = Arm};
}

}  // namespace Content
