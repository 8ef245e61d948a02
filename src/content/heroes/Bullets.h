#pragma once

#include "content/effects/Particles.h"
#include "content/kit/Shapes.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/audio/AudioClip.h"
#include "game/weapons/BulletBehavior_Base.h"

namespace Content {

struct BulletLook {
    Shapes model;      ///< Nose towards +z, and about at the origin.
    float tumble = 0;  ///< Turns a second, head over heels.
    Engine::TrailDefinition trail{.width = 0};
    Effect wake;
    Engine::Template impact;
    /// Above 0, the radius that the impact hurts. Its effect is then made for a radius of 1, and scaled.
    float blast = 0;
    Engine::AudioClip sound;
};

/// A ribbon that fades from `colour`.
Engine::TrailDefinition Streak(Colour colour, float width, float seconds = 0.14F);

/// Gives a bullet its layer, its looks and its sound. The model is on the child "Model".
void Dress(Corvane::Larkspur::BulletBehavior_Base& bullet, const BulletLook& look);
/// The collider for a bullet that is steered onto its aim, and so cannot step over it.
void AddTip(Engine::SceneObject& root);

/// A bullet of the usual kind.
template <class Behaviour>
void BuildBullet(Engine::SceneObject& root, const BulletLook& look) {
    AddTip(root);
    Dress(root.Add<Behaviour>(), look);
}

/// One template for each model level.
std::vector<Engine::Template> PerLevel(std::string_view name, void (*build)(Engine::SceneObject& root, int level));

}  // namespace Content
