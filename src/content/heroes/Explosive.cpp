/*
 * Builds the gunner and two kinds of shot for his one weapon. The shells come in three levels,
 * while the boulder is a single template that `Arm` stores beside them. Both are built on the same
 * bullet behaviour and differ in their looks, their impact effect and the radius of their blast.
 * `Equip` puts the cannon, the keg and the helmet together for a level, and `ExplosiveDesign` ties
 * it all into the `HeroDesign` that HeroDesign.cpp turns into a hero.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_Explosive.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

/// Below the radius of a boulder, so that the boulder's skill is a gain.
constexpr float ShellBlast = 3.8F;
// Must stay above `ShellBlast`. The step from 3.8 to 4 looks small but covers about 11 percent
// more ground, as 16 / 14.44 is 1.11.
constexpr float BoulderBlast = 4;

/// Along +y, with its mouth at 2.6.
Shapes Cannon(int level) {
    // A hoop is a little wider than the barrel under it. At y = 0.1 the barrel's radius is about
    // 1.02 and the hoop's 1.125, so it stands out by 0.1 and does not sink in.
    const auto hoop = [level](float y, float width) {
        return Cylinder{.at = {0, y, 0}, .size = {width, 0.35F, width}, .colour = ByLevel(level, Orange, Silver, Gold)};
    };
    Shapes cannon = Smooth({Lathe{.colour = ByLevel(level, Charcoal, Slate, Navy),
                                  .profile = {{0, -1.9F}, {0.85F, -1.55F}, {1.1F, -0.7F}, {0.85F, 1.9F}}},
                            hoop(0.1F, 2.25F)});
    cannon +=
        Smooth(Tube{.at = {0, 2.2F, 0}, .size = {2.35F, 0.7F, 2.35F}, .colour = ByLevel(level, Slate, Silver, Gold)});
    // The bore's floor. It lies 0.3 below the rim of the tube, which ends at 2.55, so the mouth
    // looks hollow. At level 3 it glows like fire instead of ink.
    cannon += Glowing(Disc{.at = {0, 2.25F, 0}, .size = 1.8F, .colour = ByLevel(level, Ink, Ink, Flame), .sides = 10});
    if (level == 3) {
        cannon += Around(
            5, Rod{.from = {0, 1, 0.8F}, .to = {0, 1.1F, 1.6F}, .width = 0.6F, .colour = Gold, .sides = 4, .tip = 0});
    }
    // The whole cannon is scaled about its origin, so the point where it is held stays in place
    // and the mouth moves: the rim at 2.55 ends up at about 2.3 at level 1 and 2.65 at level 3.
    return Placed({.size = ByLevel(level, 0.9F, 0.97F, 1.04F)}, cannon);
}

// Modelled with its brim on y = 0, as `Worn` expects.
Shapes Helmet(int level) {
    Shapes helmet{
        Cap(Blue, 1.7F),
        Smooth(Cone{.size = {4, 0.35F, 3.9F}, .colour = level == 2 ? Metal(level) : Navy, .sides = 10, .top = 0.84F}),
        Prism{.at = {0, 0.8F, 1.55F},
              .size = {1.1F, 1.1F, 0.25F},
              .turn = {-28, 0, 0},
              .colour = ByLevel(level, White, Gold, Gold),
              .outline = StarOutline()}};
    // The two ornaments exclude each other: level 2 has a spike and level 3 a crown in its place.
    if (level == 2) helmet += Cone{.at = {0, 2.1F, 0}, .size = {0.8F, 1.1F, 0.8F}, .colour = Silver};
    if (level == 3) helmet += Placed({.at = {0, 1.4F, 0}}, Crown(2, Red));
    return Worn(helmet);
}

/// A powder keg on his back, which shows behind his head when he faces away.
Shapes Keg(int level) {
    const Colour hoops = ByLevel(level, Orange, Silver, Gold);
    // The hoops are 0.1 wider than the keg and so show all round. The negative tilt takes the top
    // away from his back.
    return Placed({.at = {0, 2.15F, -1.55F}, .turn = {-18, 0, 0}},
                  Smooth({Cylinder{.size = {1.7F, 2, 1.5F}, .colour = Wood},
                          Cylinder{.at = {0, 0.6F, 0}, .size = {1.8F, 0.25F, 1.6F}, .colour = hoops},
                          Cylinder{.at = {0, -0.6F, 0}, .size = {1.8F, 0.25F, 1.6F}, .colour = hoops}}));
}

Gear Equip(const Outfit& outfit, int level) {
    // One half of the moustache; `Mirrored` adds the other. At 29 degrees down it lies over the
    // mouth, which the shared face has at 27, and the nose sits above it at 17.
    const Shapes whisker =
        Smooth(Sphere{.size = {1.35F, 0.62F, 0.55F}, .turn = {0, 0, 14}, .colour = outfit.hair, .sides = 6});
    return {.head = {Helmet(level), Mirrored(OnHead(20, -29, whisker)),
                     OnHead(0, -17, Smooth(Sphere{.size = 0.65F, .colour = Lerp(Skin, Coral, 0.6F), .sides = 6}))},
            .body = {LeftArm(outfit), Keg(level)},
            .weapon = {RightArm(outfit, {1.7F, 1.3F, 1.2F}),
                       Placed({.at = {2.35F, 2.3F, 0.8F}, .turn = {62, 0, 0}}, Cannon(level))}};
}

const Template Blast = EffectTemplate("Explosive_BulletHit",
                                      {Stain(Bark.WithAlpha(0.55F), 1), Shockwave(White, 1), Fireball(1),
                                       Debris(ParticleLook::Cube, {Charcoal, Earth}, 6, 1.5F, 0.2F)},
                                      0.6F);
// The same recipe as `Blast`, in darker and redder colours and with 9 pieces of debris for 6, so
// that a boulder's hit can be told from a shell's.
const Template Crash = EffectTemplate("Explosive_BulletHitPro",
                                      {Stain(Ink.WithAlpha(0.6F), 1), Shockwave(Red, 1), Fireball(1.1F, Red),
                                       Debris(ParticleLook::Ball, {Slate, Charcoal, Flame}, 9, 1.6F, 0.38F)},
                                      0.6F);

// The band is 0.15 wider than the ball at each level and so keeps showing. It also makes the
// tumbling visible, which a plain ball would hide.
const std::vector<Template> Shells = PerLevel("Shell", [](SceneObject& root, int level) {
    const float size = ByLevel(level, 2.2F, 2.4F, 2.6F);
    BuildBullet<BulletBehavior_Explosive>(
        root, {.model = Smooth({Sphere{.size = size, .colour = ByLevel(level, Charcoal, Slate, Navy)},
                                Cylinder{.size = {size + 0.15F, 0.5F, size + 0.15F},
                                         .colour = ByLevel(level, Orange, Silver, Gold)}}),
               .tumble = 2,
               .wake = {Wake(ParticleLook::Puff, {White, Silver, ByLevel(level, Stone, Stone, Orange)}, 1.9F, 1.4F)},
               .impact = Blast,
               .blast = ShellBlast,
               .sound = SoundBank::ExplosiveImpact});
});

void BuildBoulder(SceneObject& root) {
    // Two rocks about one centre. The glowing one is 0.2 smaller but is turned and has its own
    // seed, so its corners can break through the dark one like embers.
    const Shapes rock{Mottled(Rock{.size = 3.8F, .colour = Charcoal}),
                      Glowing(Rock{.size = 3.6F, .turn = {40, 30, 0}, .colour = Flame, .seed = 3})};
    BuildBullet<BulletBehavior_Explosive>(root, {.model = rock,
                                                 .tumble = 1.2F,
                                                 .trail = Streak(Orange, 2.6F),
                                                 .wake = {Wake(ParticleLook::Puff, {Yellow, Flame, Slate}, 2, 1.5F)},
                                                 .impact = Crash,
                                                 .blast = BoulderBlast,
                                                 .sound = SoundBank::ExplosiveImpact});
}

// One template for the three levels, hence no `PerLevel`.
const Template Boulder{"Shell_Pro", BuildBoulder};

WeaponBehavior_Base& Arm(SceneObject& root) {
    // `auto&` keeps the type that `AddWeapon` returns, so the boulder can be set on it before the
    // function narrows the result to the base.
    auto& weapon = AddWeapon<WeaponBehavior_Explosive, AbilityManager_Explosive>(root, Shells);
    weapon.bulletProPrefab = Boulder;
    return weapon;
}

}  // namespace

/// An old gunner with a cannon under his arm.
HeroDesign ExplosiveDesign() {
    // The muzzle is near the mouth of the raised cannon, not of the resting one. At level 1 the
    // mouth rests at about {2.35, 3.4, 2.8}, and a swing of -30 degrees about the shoulder lifts
    // it to about {2.35, 4.6, 1.9}. A new swing therefore needs a new muzzle. The girth of 1.15
    // widens the torso and moves the shoulder plates out with it.
    return {
        .type = RoleType::Explosive,
        .outfit =
            {.cloth = Blue, .cape = Red, .hair = White, .iris = Blue, .gloves = Charcoal, .frown = 16, .girth = 1.15F},
        .gear = Equip,
        .attack = {.windUp = {.swing = {-22, 0, 0}, .thrust = 0.3F, .squash = -0.06F},
                   .strike = {.swing = {-30, 0, 0}, .thrust = -0.9F, .lean = {-14, 0, 0}, .squash = 0.18F}},
        .showOff = {.swing = {-24, 12, 0}},
        .muzzle = {2.35F, 4.6F, 2.2F},
        .muzzleFlash = {Flash(Yellow, 4), Puffs({White, Silver}, 5, 1.6F, 1.8F)},
        .shotSound = SoundBank::ExplosiveShot,
        .arm = Arm};
}

}  // namespace Content
