/*
 * Describes one hero from hair to shot and hands it over as a `HeroDesign`. The design carries
 * `Equip` and `Arm` as function pointers, so reading it builds neither models nor weapon. The
 * level runs from `Equip` down through the headdress and the staff, and separately through the
 * bullet templates. Both paths meet in `Cluster`, so a change to the crystal shows on the staff
 * and on the shard in flight.
 */
#include "content/heroes/Bullets.h"
#include "content/heroes/HeroDesign.h"
#include "content/sounds/SoundBank.h"
#include "game/skills/HeroAbilityManagers.h"
#include "game/weapons/bullets/BulletBehavior_Ice.h"

using namespace Engine;
using namespace Corvane::Larkspur;

namespace Content {
namespace {

using namespace Palette;
using namespace Figure;

constexpr float ShardBurst = 4;

/// `tilt` leans it to the side, and `lean` forward.
Shapes Icicle(Vec3 at, float width, float height, float tilt = 0, float lean = 0) {
    // Raised by half its height, the gem has its foot on the origin, so the turn pivots there and
    // `at` places the foot: at height 2.4 the centre is at 1.2.
    return Placed({.at = at, .turn = {lean, 0, tilt}}, Glowing(Shaded(Water, Gem{.at = {0, height / 2, 0},
                                                                                 .size = {width, height, width},
                                                                                 .colour = White,
                                                                                 .sides = 5,
                                                                                 .waist = 0.35F}),
                                                               0.4F));
}

/// A crystal on y = 0, with more of them at each level.
Shapes Cluster(int level) {
    Shapes cluster = Icicle({}, 1.5F, ByLevel(level, 2.4F, 2.7F, 3.0F));
    // The steps add up: level 2 gets a pair leaning out by 42 degrees, and level 3 keeps it and
    // adds a pair that lies almost flat.
    if (level > 1) cluster += Mirrored(Icicle({0.1F, 0, 0}, 0.8F, 1.8F, -42));
    if (level > 2) cluster += Mirrored(Icicle({0.1F, 0, 0}, 0.6F, 1.4F, -88));
    return cluster;
}

/// A crown of ice on her icy hair, taller at each level. The icicles lean forward against the tilt of the head,
/// so that they stand up and outline her head from behind as well as from the front.
Shapes Headdress(const Outfit& outfit, int level) {
    constexpr float Lean = 30;
    // The other icicles are shares of this front one: at level 3 it is 2.6, and they are 2.08,
    // 1.82 and 1.56 towards the back.
    const float height = ByLevel(level, 1.6F, 2.0F, 2.6F);
    Shapes crown{Cap(outfit.hair, 1.3F), Band(ByLevel(level, Blue, Blue, Gold), 0.35F),
                 Icicle({0, 0, 1.6F}, 1, height, 0, Lean),
                 Mirrored({Icicle({0.9F, 0, 1.35F}, 0.8F, height * 0.8F, -16, Lean),
                           Icicle({1.5F, 0, 0.3F}, 0.75F, height * 0.7F, -24, Lean),
                           Icicle({1.1F, 0, -1.1F}, 0.7F, height * 0.6F, -16, Lean)})};
    return Worn(crown);
}

Gear Equip(const Outfit& outfit, int level) {
    // Shared by the arm and the staff, so that moving it keeps the staff in her grip.
    const Vec3 hand{2.15F, 2, 1};
    const Shapes tress = Smooth(Lathe{.at = {1.5F, 0, -0.2F},
                                      .turn = {0, 0, 6},
                                      .colour = outfit.hair,
                                      .sides = 6,
                                      .profile = {{0, -2.6F}, {0.55F, -1.7F}, {0.5F, -0.3F}, {0, 0.5F}}});
    // Flared, so that it shows round her from above.
    const Shapes gown = Smooth({Lathe{.colour = outfit.cloth, .profile = {{1.85F, 0.35F}, {1.1F, 1.35F}}},
                                Lathe{.colour = White, .profile = {{1.85F, 0}, {2, 0.25F}, {1.7F, 0.55F}}}});
    // Drawn about the grip. The foot is 1.9 below it and the hand is at height 2, which leaves the
    // staff about 0.1 clear of the ground.
    const Shapes staff{
        Rod{.from = {0, -1.9F, 0}, .to = {0, 2, 0}, .width = 0.36F, .colour = ByLevel(level, Navy, Silver, Gold)},
        Cone{.at = {0, 2, 0}, .size = {0.4F, 0.6F, 0.4F}, .colour = Metal(level), .top = 2.6F},
        Placed({.at = {0, 1.9F, 0}}, Cluster(level))};
    return {.head = {Headdress(outfit, level), Fringe(outfit.hair), Mirrored(tress)},
            .body = {LeftArm(outfit), Collar(White), gown},
            .weapon = {RightArm(outfit, hand), Placed({.at = hand, .turn = {-6, 0, -10}}, staff)}};
}

// Defined before `Shards`, whose builder uses it: objects at namespace scope in one file are
// initialised from top to bottom.
const Template Burst =
    EffectTemplate("Ice_BulletHit",
                   {Stain(Cyan.WithAlpha(0.8F), 1), Shockwave(White, 1), Puffs({White, Ice}, 7, 0.9F, 0.55F),
                    Debris(ParticleLook::Shard, {Cyan, Sky, White}, 9, 1.3F, 0.3F)},
                   0.6F);

const std::vector<Template> Shards = PerLevel("Shard", [](SceneObject& root, int level) {
    // The staff's crystal at 1.25 times the size: 3 long at level 1 and 3.75 at level 3.
    BuildBullet<BulletBehavior_Ice>(root, {.model = Aimed({0, 0, -2.4F}, Placed({.size = 1.25F}, Cluster(level))),
                                           .trail = Streak(Cyan, 1.3F),
                                           .wake = {Wake(ParticleLook::Star, {White, Ice}, 1.3F, 2.5F)},
                                           .impact = Burst,
                                           .blast = ShardBurst,
                                           .sound = SoundBank::IceImpact});
});

WeaponBehavior_Base& Arm(SceneObject& root) { return AddWeapon<WeaponBehavior_Ice, AbilityManager_Ice>(root, Shards); }

}  // namespace

/// A snow maiden with a crystal staff.
HeroDesign IceDesign() {
    // The staff goes back by 28 degrees and comes forward to 32, a sweep of 60. A negative squash
    // stretches her, here by 12 percent.
    return {.type = RoleType::Ice,
            .outfit = {.cloth = Sky,
                       .cape = Blue,
                       .hair = Ice,
                       .iris = Cyan,
                       .skin = Rgb(0xFFE2CC),
                       .gloves = White,
                       .frown = -4},
            .gear = Equip,
            .attack = {.windUp = {.swing = {-28, 0, 0}, .lean = {-8, 12, 0}, .squash = 0.1F},
                       .strike = {.swing = {32, 0, 0}, .thrust = 0.6F, .lean = {8, -12, 0}, .squash = -0.12F},
                       .hold = 0.1F},
            .muzzle = {2.5F, 5.2F, 2.2F},
            .muzzleFlash = {Flash(White, 3.5F), Sparks({Cyan, White}, 5, 2.2F)},
            .shotSound = SoundBank::IceShot,
            .arm = Arm};
}

}  // namespace Content
