#include "content/kit/Model.h"
#include "content/maps/MapPieces.h"
#include "content/sounds/SoundBank.h"
#include "engine/animation/Cue.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/props/CrystalAnimation.h"
#include "game/battle/units/RoleEntity.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

constexpr Vec3 Heart{0, 5.6F, 0};

Shapes Shrine() {
    const Shapes post = {
        Cone{.at = {2.9F, 1.3F, 2.9F}, .size = {1.4F, 2.2F, 1.4F}, .colour = White, .sides = 4, .top = 0.7F},
        Gem{.at = {2.9F, 2.8F, 2.9F}, .size = {1.2F, 1.5F, 1.2F}, .colour = Gold}};
    return {Cone{.at = {0, 0.2F, 0}, .size = {9, 0.6F, 9}, .colour = Stone, .sides = 12, .top = 0.94F},
            Cone{.at = {0, 0.75F, 0}, .size = {6.6F, 0.6F, 6.6F}, .colour = White, .sides = 12, .top = 0.92F},
            Disc{.at = {0, 1.08F, 0}, .size = 5.4F, .colour = Gold, .sides = 12},
            Glowing(Disc{.at = {0, 1.13F, 0}, .size = 4.4F, .colour = Cyan, .sides = 12}), Around(4, post)};
}

Shapes Jewel() {
    const Shapes facets = {Gem{.size = {4.8F, 8.4F, 4.8F}, .colour = Rgb(0xB8FBFF), .sides = 6, .waist = 0.55F},
                           Around(3, Gem{.at = {0, -0.6F, 3.5F}, .size = {0.9F, 1.8F, 0.9F}, .colour = Ice})};
    return Glowing(Mottled(Shaded(Rgb(0x0A6CF5), facets), 0.14F), 0.35F);
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleDefinition definition) {
    SceneObject& emitter = parent.AddChild(std::move(name));
    emitter.SetLocalPosition(Heart);
    return emitter.Add<ParticleSystem>(std::move(definition));
}

ParticleDefinition Splinters(int count, float size) {
    return {.look = ParticleLook::Shard,
            .burst = count,
            .shape = EmitterShape::Dome,
            .radius = 1.5F,
            .life = {0.5F, 0.9F},
            .speed = {8, 18},
            .size = {size / 2, size},
            .spin = 400,
            .gravity = 35,
            .colours = {Cyan, Ice, Sky}};
}

void AddCues(RoleEntity& holder, SceneObject& body) {
    SceneObject& root = holder.Object();
    auto& hit = root.Add<Cue>();
    hit.tracks = {Track::Tint(body, {{0, Red}, {0.4F, White}}), Track::Turn(body, Axis::Forward, Shake(7, 0.4F))};
    hit.sounds = {{SoundBank::CrystalHit}};
    hit.particles = {{AddParticles(root, "Chips", Splinters(7, 1.2F))}};
    holder.CueHitFeedback = hit;

    constexpr float BreakAt = 0.3F;
    auto& die = root.Add<Cue>();
    die.tracks = {Track::Flash(body, Ramp(0, 1, BreakAt)), Track::Scale(body, Ramp(1, 1.2F, BreakAt)),
                  Track::Hide(body, BreakAt)};
    die.sounds = {{SoundBank::CrystalBreak, BreakAt}};
    die.particles = {{AddParticles(root, "Ruin", Splinters(40, 2.8F)), BreakAt}};
    die.seconds = BreakAt + 0.1F;
    holder.CueDieFeedback = die;
}

}  // namespace

void AddCrystal(SceneObject& parent, const MapCell& cell) {
    SceneObject& root = parent.AddChild("Crystal");
    root.SetLocalPosition(cell.Centre());
    root.SetLayer(TagLayer::layer_EnemyDetector());
    auto& trigger = root.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 2.5F;
    trigger.centre.y = 1.5F;
    root.Add<PlayerBase>();
    AddModel(root, Shrine());

    SceneObject& body = root.AddChild("Body");
    auto& hover = AddLimb(body, "Jewel", Heart, Jewel()).Add<CrystalAnimation>();
    hover.floatHeight = 0.9F;
    hover.floatSpeed = 1.8F;
    hover.rotateSpeed = 40;
    AddLimb(body, "Halo", {0, 1.2F, 0}, SoftDisc{.size = 15, .colour = Cyan.WithAlpha(0.45F), .core = 0.15F},
            Materials::Flat);
    AddParticles(body, "Twinkles",
                 {.look = ParticleLook::Star,
                  .rate = 5,
                  .loop = true,
                  .radius = 4,
                  .life = {0.7F, 1.1F},
                  .size = {1.2F, 2.2F},
                  .gravity = -2,
                  .colours = {White, Ice},
                  .sizeOverLife = Pulse(0, 1, 1),
                  .playOnEnable = true});
    AddCues(root.Add<RoleEntity>(), body);
}

}  // namespace Content
