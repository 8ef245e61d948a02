#pragma once

// The words that effects are described in. An effect is a list of them that play together:
//
//     {Flash(Palette::Yellow, 4), Sparks({Palette::White, Palette::Gold}, 6, 3), Shockwave(Palette::White, 3)}
//
// A `reach` is how far from the centre the particles get, and a `size` is one particle's width. None of them is
// additive, since added light hardly shows on the bright maps.

#include <string>
#include <vector>

#include "content/kit/Palette.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/SceneObject.h"

namespace Content {

using Engine::ParticleDefinition;
using Engine::ParticleLook;
using Effect = std::vector<ParticleDefinition>;
using Tints = std::vector<Engine::Colour>;

// Bursts

/// One star that is gone in a blink.
ParticleDefinition Flash(Engine::Colour colour, float size);
/// Streaks in all directions.
ParticleDefinition Sparks(Tints colours, int count, float reach);
/// Round clouds that swell, drift up and shrink away: smoke, dust or snow.
ParticleDefinition Puffs(Tints colours, int count, float reach, float size);
/// Clouds that cool from white through `flame` to smoke.
ParticleDefinition Fireball(float reach, Engine::Colour flame = Palette::Orange);
/// Solid bits that are thrown up and fall.
ParticleDefinition Debris(ParticleLook look, Tints colours, int count, float reach, float size);
/// A level ring that runs out to exactly `radius`.
ParticleDefinition Shockwave(Engine::Colour colour, float radius);
/// A mark on the ground that fades.
ParticleDefinition Stain(Engine::Colour colour, float radius);
/// Stars that rise from a disc.
ParticleDefinition Twinkles(Tints colours, int count, float radius, float size);

// These run for as long as their object is active.

/// Left hanging behind a moving object, one every `spacing` units.
ParticleDefinition Wake(ParticleLook look, Tints colours, float size, float spacing);
/// Tongues of fire that rise from a disc.
ParticleDefinition Flames(float radius, float size, float rate);
/// The same particles as a steady stream of `rate` a second.
ParticleDefinition Endless(ParticleDefinition burst, float rate);

/// The colours that a flame goes through in its life.
Engine::Gradient Cooling(Engine::Colour flame);

/// Puts the effect on the object. Playing the system that is returned plays all of it.
Engine::ParticleSystem& AddEffect(Engine::SceneObject& object, const Effect& effect);
/// The same on a new child.
Engine::ParticleSystem& AddEffect(Engine::SceneObject& parent, std::string name, Engine::Vec3 at, const Effect& effect);
/// An effect on its own, as the `ParticlesController` plays them. All but its rings and stains starts `lift` above
/// where it is played, so that the monsters that stand there do not hide it.
Engine::Template EffectTemplate(std::string name, Effect effect, float lift = 0);

}  // namespace Content
