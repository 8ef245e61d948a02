#pragma once

#include "content/effects/Particles.h"
#include "content/heroes/Figure.h"
#include "engine/audio/AudioClip.h"
#include "game/data/RoleType.h"

namespace Corvane::Larkspur {
class WeaponBehavior_Base;
}

namespace Content {

/// How far a hero is from rest at one moment of its attack.
struct Gesture {
    Vec3 swing{};      ///< Of the weapon, in degrees; a positive x brings it forward and down.
    float thrust = 0;  ///< Of the weapon, forward.
    Vec3 lean{};       ///< Of the whole body, in degrees.
    float squash = 0;  ///< The share of its height that the body loses.
};

struct AttackMove {
    /// Seconds to the shot. It must be well within the shortest `shoot_interval` of the `Hero` table.
    static constexpr float Release = 0.14F;

    Gesture windUp;
    Gesture strike;
    float hold = 0.05F;  ///< Seconds for which the strike is held.
};

/// All that tells one hero from another.
struct HeroDesign {
    RoleType type = RoleType::None;
    Outfit outfit;
    Gear (*gear)(const Outfit& outfit, int level) = nullptr;
    AttackMove attack;
    Gesture showOff;  ///< How the weapon is held in a portrait.
    Vec3 muzzle{};    ///< From the feet.
    Effect muzzleFlash;
    Engine::AudioClip shotSound;
    /// Adds the weapon with its bullets, and the skill holder that goes with it.
    Corvane::Larkspur::WeaponBehavior_Base& (*arm)(Engine::SceneObject& root) = nullptr;
};

/// For `HeroDesign::arm`.
template <class Weapon, class SkillHolder>
Weapon& AddWeapon(Engine::SceneObject& root, const std::vector<Engine::Template>& bullets) {
    root.Add<SkillHolder>();
    Weapon& weapon = root.Add<Weapon>();
    weapon.bulletPrefabs = bullets;
    return weapon;
}

/// Makes `root` a unit of the battle, with its three models.
void BuildHero(Engine::SceneObject& root, const HeroDesign& design);
/// One model as a single still shape, finer than the battle can afford.
Shapes Statue(const HeroDesign& design, int level);
/// Its head alone, about its centre.
Shapes Bust(const HeroDesign& design, int level);

// One to a file.
HeroDesign ArcherDesign();
HeroDesign ExplosiveDesign();
HeroDesign RollBallDesign();
HeroDesign ThrowDesign();
HeroDesign IceDesign();
HeroDesign FireDesign();
HeroDesign CriticalDesign();
HeroDesign ChainDesign();

}  // namespace Content
