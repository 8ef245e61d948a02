#include "content/effects/BattleEffects.h"

#include "content/effects/Particles.h"
#include "content/kit/InkLine.h"
#include "content/kit/Model.h"
#include "engine/animation/Cue.h"
#include "engine/animation/TrailRenderer.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

/// The comet that flies from the Buy button to a tile. It leaves only stars behind when its emission ends.
void BuildBuyTrail(SceneObject& root) {
    AddEffect(root,
              {Wake(ParticleLook::Star, {White, Yellow, Orange}, 3.6F, 1.5F), Wake(ParticleLook::Glow, {Gold}, 5, 2)});
    root.Add<TrailRenderer>(TrailDefinition{.seconds = 0.18F, .width = 2.6F, .head = White, .tail = Gold.WithAlpha(0)});
}

/// A jet that dives from a platform and levels out over the road, to the far end of the third cell. The weapon
/// stretches it to its range.
Effect Flamethrower(Gradient colours, Colour ember, float width) {
    constexpr Vec3 Aim{0, -13, 34};
    constexpr float Climb = 7;  // By how much it ends above its aim.
    constexpr float Flight = 0.36F;
    const float speed = Length(Aim) / Flight;
    const ParticleDefinition jet{.look = ParticleLook::Puff,
                                 .rate = 100,
                                 .shape = EmitterShape::Cone,
                                 .angle = width * 0.7F,
                                 .direction = Normalised(Aim),
                                 .life = Flight,
                                 .speed = {speed * 0.8F, speed * 1.05F},
                                 .size = {width * 0.7F, width},
                                 .gravity = -2 * Climb / (Flight * Flight),
                                 .sizeOverLife = {{0, 0.3F}, {0.75F, 1, Easing::Out}, {1, 0.3F, Easing::In}},
                                 .colourOverLife = std::move(colours)};
    ParticleDefinition embers = jet;
    embers.look = ParticleLook::Star;
    embers.rate = 16;
    embers.angle = width * 1.8F;
    embers.size = 1.5F;
    embers.colourOverLife = {{0, ember}};
    return {jet, embers};
}

/// A bolt from the sky.
void BuildThunder(SceneObject& root) {
    AddEffect(root, {Shockwave(Purple, 3.5F), Flash(White, 6), Sparks({Yellow, White, Purple}, 9, 4.5F)});
    const std::vector<Vec3> path{{0, 0, 0},         {1.4F, 4, -0.6F}, {-1.2F, 6, 0.6F},
                                 {1.8F, 12, -0.8F}, {-1, 14, 0.4F},   {1, 24, 0}};
    Shapes core;

    for (std::size_t i = 1; i < path.size(); ++i) {
        const float tip = i + 1 == path.size() ? 0.0F : 1.0F;
        core += Rod{.from = path[i - 1], .to = path[i], .width = 1.2F, .colour = Yellow, .sides = 4, .tip = tip};
    }
    SceneObject& bolt = root.AddChild("Bolt");
    AddInkLine(AddModel(bolt, Glowing(core)), BattleInkWidth);

    Cue& strike = root.Add<Cue>();
    strike.playOnEnable = true;
    strike.tracks = {Track::Hide(bolt, 0.24F),
                     Track::Turn(bolt, Axis::Up, {{0, 0}, {0.08F, 160, Easing::Step}, {0.16F, 20, Easing::Step}})};
}

/// For a radius of 1. The inside stays clear, as the blast that it surrounds is there.
Effect OuterRing(Colour colour, ParticleLook look, Tints bits) {
    ParticleDefinition rim = Puffs(std::move(bits), 14, 0.4F, 0.22F);
    rim.look = look;
    rim.shape = EmitterShape::Circle;
    rim.radius = 0.55F;
    rim.speed = 3.3F;
    rim.gravity = 0;
    return {Shockwave(colour, 1), rim};
}

}  // namespace

std::vector<Corvane::Particle> BattleParticles() {
    const Gradient hotter{{0, Cyan}, {0.06F, White}, {0.14F, Yellow}, {0.35F, Flame}, {0.65F, Red}, {1, Crimson}};
    const Gradient fire{{0, Cream}, {0.2F, Yellow}, {0.5F, Orange}, {0.8F, Flame}, {1, Red}};
    const std::vector<Template> effects{
        {"Fx_BuyTrail", BuildBuyTrail},
        {"BulletHit_Thunder", BuildThunder},
        EffectTemplate("Flamethrower", Flamethrower(fire, Yellow, 4)),
        EffectTemplate("Flamethrower_Pro", Flamethrower(hotter, White, 5.4F)),
        EffectTemplate("Fire_BulletHit", {Puffs({Yellow, Orange, Flame}, 3, 2.2F, 2)}, 2),
        // The rest are for a radius of 1, and scaled to the radius that they hurt.
        EffectTemplate(
            "Archer_BulletHitExplosive",
            {Shockwave(Lime, 1), Puffs({Lime, Yellow, White}, 6, 0.45F, 0.45F), Sparks({Green, White}, 7, 1)}, 0.2F),
        EffectTemplate("Fie_BulletHitNova", {Shockwave(Flame, 1), Fireball(0.5F, Flame)}, 0.2F),
        EffectTemplate("Explosive_BulletHitShockWave", OuterRing(Orange, ParticleLook::Puff, {Cream, White})),
        EffectTemplate("Ice_BulletHitNova", OuterRing(Sky, ParticleLook::Shard, {Cyan, Ice, White})),
        // Played once for every monster that it hurts, all in one place, so each is sparse.
        EffectTemplate("SurfaceExplosionWood",
                       {Shockwave(Orange.WithAlpha(0.7F), 1), Puffs({Cream, Gold}, 3, 0.7F, 0.5F),
                        Debris(ParticleLook::Shard, {Wood, Tan, Bark}, 4, 1, 0.2F)},
                       0.5F)};

    std::vector<Corvane::Particle> particles;
    particles.reserve(effects.size());
    for (const Template& effect : effects) particles.emplace_back(effect.Name(), effect);
    return particles;
}

}  // namespace Content
