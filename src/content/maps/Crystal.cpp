/*
 * Builds the crystal on a map cell, with its looks, its trigger and its feedback when it is hit or
 * destroyed. The root carries the shrine, the collider and the game components, and a child called
 * Body carries the jewel, halo and twinkles. The cues act on the body alone, so the shrine stands
 * still while the jewel shakes or vanishes. The bursts of splinters hang on the root, and so are
 * not part of the body that gets hidden.
 */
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

// The jewel's pivot, and the place its particles come from.
constexpr Vec3 Heart{0, 6.4F, 1};
/// The jewel leans away from the camera, which would otherwise see little but its top.
constexpr float Lean = 32;

Shapes Shrine() {
    const Shapes claw =
        Rod{.from = {2.3F, 0.8F, 2.3F}, .to = {3.3F, 3.6F, 3.3F}, .width = 1.6F, .colour = Gold, .tip = 0};
    // The layers overlap a little: the lower step ends at 0.6 and the upper one starts at 0.55 and
    // ends at 1.15. The disc lies 0.05 above that, so the two surfaces do not flicker through each
    // other.
    return {Cone{.at = {0, 0.25F, 0}, .size = {9.2F, 0.7F, 9.2F}, .colour = White, .sides = 12, .top = 0.93F},
            Cone{.at = {0, 0.85F, 0}, .size = {7.4F, 0.6F, 7.4F}, .colour = Gold, .sides = 12, .top = 0.93F},
            Disc{.at = {0, 1.2F, 0}, .size = 5.6F, .colour = Ice, .sides = 12}, Around(4, claw)};
}

/// Its facets differ in brightness, so that it glitters as it spins.
Shapes Jewel() {
    constexpr int Facets = 6;
    constexpr float Width = 5.4F;
    // `bottom` and `top` are shares of the jewel's full width, but a cone's top is a share of its
    // own bottom, hence the division. `bottom` must therefore not be 0, and the lowest tier uses
    // 0.02 for its point.
    const auto tier = [](float y, float height, float bottom, float top, Colour low, Colour high) {
        const Cone form{.at = {0, y, 0},
                        .size = {Width * bottom, height, Width * bottom},
                        .colour = high,
                        .sides = Facets,
                        .top = top / bottom};
        return Shaded(low, form);
    };
    // Each tier starts where the last one ends, in height, width and colour: the first spans -5.4
    // to -0.8, the second -0.8 to 2.2 and the third 2.2 to 6. A change to one needs the same
    // change in its neighbour.
    const Shapes stone = {tier(-3.1F, 4.6F, 0.02F, 0.86F, Blue, Rgb(0x14A5FF)),
                          tier(0.7F, 3, 0.86F, 1, Rgb(0x14A5FF), Rgb(0x2BE0FF)),
                          tier(4.1F, 3.8F, 1, 0, Rgb(0x5DF2FF), White)};
    const Gem moon{.at = {0, -0.4F, 4}, .size = {1, 2.2F, 1}, .colour = Cyan};
    // Only the stone is mottled, while the glow covers the moons as well.
    return Glowing({Mottled(stone, 0.13F), Around(3, moon)}, 0.6F);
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

// A hit has to be seen at a glance in the corner of a phone's screen while the eyes are on the fight: the
// jewel flashes white, then a washed-out red, swells and is knocked sideways, and sheds a spray of chips.
void AddCues(RoleEntity& holder, SceneObject& body) {
    SceneObject& root = holder.Object();
    auto& hit = root.Add<Cue>();
    // The flash is strongest at the start and drops to 0.45 by 0.15 seconds, which lets the red
    // show through. The tracks end at no flash, a white tint and a scale of 1.
    hit.tracks = {
        Track::Flash(body, {{0, 1}, {0.15F, 0.45F}, {0.55F, 0}}), Track::Tint(body, {{0.1F, Red}, {0.6F, White}}),
        Track::Scale(body, {{0, 1.3F}, {0.35F, 1, Easing::Out}}), Track::Move(body, Axis::Right, Shake(1.6F, 0.45F)),
        Track::Turn(body, Axis::Forward, Shake(14, 0.5F))};
    hit.sounds = {{SoundBank::CrystalHit}};
    hit.particles = {{AddParticles(root, "Chips", Splinters(16, 2))}};
    holder.CueHitFeedback = hit;

    // The flash and the swelling both peak at this moment, when the body disappears and the sound
    // and the splinters start. The cue runs 0.1 seconds longer.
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
    // With its centre at 1.5 the sphere reaches from -1 to 4, round the shrine and below the
    // jewel's pivot at 6.4.
    trigger.radius = 2.5F;
    trigger.centre.y = 1.5F;
    root.Add<PlayerBase>();
    AddModel(root, Shrine());

    SceneObject& body = root.AddChild("Body");
    auto& hover = AddLimb(body, "Jewel", Heart, Jewel()).Add<CrystalAnimation>();
    hover.Object().SetLocalRotation(AngleAxis(Lean, Axis::Right));
    // Has to follow the rotation above, from which it takes the jewel's own long axis. For a lean
    // of 32 degrees that is about (0, 0.85, 0.53); plain up would not run through the jewel's
    // tips.
    hover.rotateAxis = hover.Object().LocalRotation() * Axis::Up;
    hover.floatHeight = 0.9F;
    hover.floatSpeed = 1.8F;
    hover.rotateSpeed = 40;
    // The halo belongs to the body, so it goes when the jewel breaks.
    AddLimb(body, "Halo", {0, 0.1F, 0}, SoftDisc{.size = 19, .colour = Cyan.WithAlpha(0.9F), .core = 0.15F},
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
