/*
 * Describes particles as plain values, which do nothing until `AddEffect` turns each into a
 * `ParticleSystem` on an object. Most lengths, speeds and gravities are multiples of a reach, size
 * or radius, so an effect keeps its character when it is scaled. `Endless` turns a burst into a
 * stream, and `EffectTemplate` sorts an effect into a part on the ground and a part above it.
 */
#include "content/effects/Particles.h"

using namespace Engine;

namespace Content {
namespace {

// Particles end by shrinking: firm shapes read better than faint ones at this size.
Gradient Opaque() { return {{0, Colours::White}}; }
Curve Shrinking() { return {{0, 1}, {1, 0, Easing::In}}; }
// Full size comes a quarter of the way through: for the 0.16 seconds of a `Flash`, after 0.04.
Curve Swelling() { return {{0, 0.4F}, {0.25F, 1, Easing::Out}, {1, 0, Easing::In}}; }

}  // namespace

// The fourth stop lies 60 per cent of the way from `flame` to crimson, so the chosen colour still
// tints the flame as it darkens.
Gradient Cooling(Colour flame) {
    return {{0, Palette::Cream},
            {0.18F, Palette::Yellow},
            {0.42F, flame},
            {0.7F, Lerp(flame, Palette::Crimson, 0.6F)},
            {1, Palette::Slate}};
}

ParticleDefinition Flash(Colour colour, float size) {
    return {.look = ParticleLook::Star,
            .burst = 1,
            .life = 0.16F,
            .size = size,
            .spin = 120.0F,
            .colours = {colour},
            .sizeOverLife = Swelling(),
            .colourOverLife = Opaque()};
}

ParticleDefinition Sparks(Tints colours, int count, float reach) {
    // A particle that slows in proportion to its speed gets no further than speed / drag, hence
    // the factor in the speeds. For a reach of 3 the fastest starts at 27 and covers about 2.8 in
    // its longest life of 0.32 seconds.
    constexpr float Drag = 9;
    return {.look = ParticleLook::Spark,
            .burst = count,
            .life = {0.2F, 0.32F},
            .speed = {reach * Drag * 0.6F, reach * Drag},
            .size = reach * 0.2F,
            .drag = Drag,
            .stretch = 0.07F,
            .colours = std::move(colours),
            .sizeOverLife = Shrinking(),
            .colourOverLife = Opaque()};
}

ParticleDefinition Puffs(Tints colours, int count, float reach, float size) {
    // Tied to the speed as in `Sparks`, so a change here alters how sharply the puffs brake more
    // than how far they get. The gravity is negative, which lifts them, and it grows with the
    // reach.
    constexpr float Drag = 8;
    return {.look = ParticleLook::Puff,
            .burst = count,
            .shape = EmitterShape::Dome,
            .life = {0.3F, 0.5F},
            .speed = {reach * Drag * 0.5F, reach * Drag},
            .size = {size * 0.65F, size},
            .gravity = -reach * 9,
            .drag = Drag,
            .colours = std::move(colours),
            .sizeOverLife = Swelling(),
            .colourOverLife = Opaque()};
}

ParticleDefinition Fireball(float reach, Colour flame) {
    // The tints are empty because the colour comes from `Cooling` below, which replaces the plain
    // white of `Puffs`. A reach of 2 gives clouds up to 1.9 wide that start within 0.6 of the
    // centre.
    ParticleDefinition clouds = Puffs({}, 14, reach * 0.9F, reach * 0.95F);
    clouds.radius = reach * 0.3F;
    clouds.life = {0.22F, 0.6F};
    clouds.colourOverLife = Cooling(flame);
    return clouds;
}

// Speed and gravity both grow with `reach`, so the bits take equally long to rise at any scale.
// One thrown straight up at top speed climbs for 4.5 / 14, about 0.32 seconds, and gets 0.72 of
// `reach` high.
ParticleDefinition Debris(ParticleLook look, Tints colours, int count, float reach, float size) {
    return {.look = look,
            .burst = count,
            .shape = EmitterShape::Cone,
            .radius = reach * 0.2F,
            .angle = 35,
            .life = {0.4F, 0.55F},
            .speed = {reach * 3, reach * 4.5F},
            .size = {size * 0.6F, size},
            .spin = {200, 500},
            .gravity = reach * 14,
            .colours = std::move(colours),
            .sizeOverLife = {{0.6F, 1}, {1, 0}},
            .colourOverLife = Opaque()};
}

// A size is a width, so it takes twice the radius. The ring is at its full width after 0.55 of its
// life, 0.22 seconds, and holds it while it lasts.
ParticleDefinition Shockwave(Colour colour, float radius) {
    return {.look = ParticleLook::Ring,
            .burst = 1,
            .life = 0.4F,
            .size = 2 * radius,
            .colours = {colour},
            .sizeOverLife = {{0, 0.3F}, {0.55F, 1, Easing::Out}}};
}

// A fifth wider than the circle it is asked for: a radius of 2 gives a width of 4.8.
ParticleDefinition Stain(Colour colour, float radius) {
    return {.look = ParticleLook::Patch, .burst = 1, .life = 0.9F, .size = 2.4F * radius, .colours = {colour}};
}

// The speed follows the size of the stars and not the radius, so a wider disc does not throw them
// higher.
ParticleDefinition Twinkles(Tints colours, int count, float radius, float size) {
    return {.look = ParticleLook::Star,
            .burst = count,
            .shape = EmitterShape::Cone,
            .radius = radius,
            .angle = 10,
            .life = {0.5F, 0.9F},
            .speed = {size * 3, size * 9},
            .size = {size * 0.6F, size},
            .drag = 1.5F,
            .colours = std::move(colours),
            .sizeOverLife = Swelling(),
            .colourOverLife = Opaque()};
}

// Emission goes by distance travelled: a spacing of 2 gives half a particle per unit. `spacing`
// must be above 0. `worldSpace` leaves the particles where they were born instead of carrying them
// along.
ParticleDefinition Wake(ParticleLook look, Tints colours, float size, float spacing) {
    return {.look = look,
            .ratePerUnit = 1 / spacing,
            .loop = true,
            .radius = size * 0.4F,
            .life = {0.2F, 0.35F},
            .speed = size,
            .size = {size * 0.6F, size},
            .colours = std::move(colours),
            .sizeOverLife = Shrinking(),
            .colourOverLife = Opaque(),
            .worldSpace = true,
            .playOnEnable = true};
}

ParticleDefinition Flames(float radius, float size, float rate) {
    return Endless({.look = ParticleLook::Puff,
                    .shape = EmitterShape::Cone,
                    .radius = radius,
                    .angle = 8,
                    .life = {0.35F, 0.6F},
                    .speed = {size * 2, size * 3.5F},
                    .size = {size * 0.6F, size},
                    .sizeOverLife = Swelling(),
                    .colourOverLife = Cooling(Palette::Flame)},
                   rate);
}

// Works on its own copy. The burst is cleared so that the stream does not open with a clump.
ParticleDefinition Endless(ParticleDefinition burst, float rate) {
    burst.burst = 0;
    burst.rate = rate;
    burst.loop = true;
    burst.playOnEnable = true;
    return burst;
}

ParticleSystem& AddEffect(SceneObject& object, const Effect& effect) {
    for (const ParticleDefinition& particles : effect) object.Add<ParticleSystem>(particles);
    // An empty effect still gets a system here, so there is one to return and to play.
    // `EffectTemplate` counts on this when nothing in its effect is flat.
    return object.GetOrAdd<ParticleSystem>();
}

ParticleSystem& AddEffect(SceneObject& parent, std::string name, Vec3 at, const Effect& effect) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(at);
    return AddEffect(child, effect);
}

Template EffectTemplate(std::string name, Effect effect, float lift) {
    Effect flat;
    Effect airborne;
    for (ParticleDefinition& particles : effect) {
        // Rings and patches lie on the ground, so they stay on the root, while the rest goes to
        // the raised child.
        const bool isFlat = particles.look == ParticleLook::Ring || particles.look == ParticleLook::Patch;
        (isFlat ? flat : airborne).push_back(std::move(particles));
    }
    // The closure keeps both lists and only reads them, so one template can be built many times.
    return {std::move(name), [flat, airborne, lift](SceneObject& root) {
                AddEffect(root, flat);
                AddEffect(root, "Air", Axis::Up * lift, airborne);
            }};
}

}  // namespace Content
