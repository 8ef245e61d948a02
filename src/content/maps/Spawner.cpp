/*
 * Builds the place where monsters enter: a leaning gate with a turning whirl and smoke, a stain on
 * the ground, and a countdown badge that faces the camera. The spawner object is turned towards
 * the heading, and the gate, stain and sign are its children. The spawn point gets a box that
 * gives the measures of its area, and the countdown gets the badge, its label and three cues.
 */
#include "content/kit/Model.h"
#include "content/maps/MapCamera.h"
#include "content/maps/MapPieces.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Cue.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/battle/props/RollerController.h"
#include "game/battle/waves/EnemySpawnCountdownUI.h"
#include "game/battle/waves/EnemySpawnPoint.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

/// The middle of the gate, which leans back so that the camera sees its face.
constexpr Vec3 Gate{0, 3.1F, -2.6F};
// Degrees by which the flat ring is raised. 90 would stand it upright, so 62 leaves it leaning
// back by 28.
constexpr float GateLean = 62;

/// A ring of dark stones with horns, lying flat; +z is its foot.
Shapes GateRing() {
    const Colour stone = Rgb(0x4C4470);
    const Shapes horn = Rod{.from = {3, 0, -3}, .to = {5, 0.8F, -5.6F}, .width = 1.9F, .colour = Bone, .tip = 0};
    return {Mottled(Around(10, Box{.at = {0, 0, 3.9F}, .size = {2.5F, 1.9F, 1.7F}, .colour = stone, .bevel = 0.35F}),
                    0.07F),
            Mirrored(horn),
            Glowing({Disc{.size = 6.8F, .colour = Plum},
                     Disc{.at = {0, 0.05F, 0}, .size = 6.6F, .colour = Magenta, .hole = 0.84F},
                     Gem{.at = {0, 1, -3.9F}, .size = {1.4F, 1, 1.8F}, .colour = Red}})};
}

// Three arms of six spots. Each further spot lies farther out, is larger, turns 20 degrees more
// and is closer to magenta: the last is 0.5 + 5 * 0.42 = 2.6 from the middle, 1.2 wide, turned by
// 100 degrees and fully magenta. The small rise from spot to spot keeps overlapping discs from
// lying in one plane.
Shapes Whirl() {
    Shapes arm;
    for (int i = 0; i < 6; ++i) {
        const auto along = static_cast<float>(i);
        const Colour colour = Lerp(White, Magenta, 0.15F + along * 0.17F);
        const Disc spot{.at = {0, 0.1F + 0.02F * along, 0.5F + along * 0.42F},
                        .size = 0.7F + along * 0.1F,
                        .colour = colour,
                        .sides = 8};
        arm += Placed({.turn = {0, along * 20, 0}}, spot);
    }
    return Glowing(Around(3, arm));
}

void AddPortal(SceneObject& spawner) {
    SceneObject& gate = AddLimb(spawner, "Gate", Gate, GateRing());
    gate.SetLocalRotation(AngleAxis(GateLean, Axis::Right));
    // As a child of the gate, the whirl shares its lean.
    auto& spin = AddLimb(gate, "Whirl", {}, Whirl()).Add<RollerController>();
    spin.rotationAxis = RollerController::RotationAxis::Y;
    spin.rotationSpeed = 130;
    gate.Add<ParticleSystem>(ParticleDefinition{.look = ParticleLook::Puff,
                                                .rate = 5,
                                                .loop = true,
                                                .shape = EmitterShape::Cone,
                                                .radius = 2.8F,
                                                .life = {0.8F, 1.3F},
                                                .speed = {1.5F, 3},
                                                .size = {0.4F, 0.8F},
                                                .colours = {Magenta, Lilac},
                                                .playOnEnable = true});
    // Hangs on the spawner instead of the gate, so it stays flat, just above the ground.
    AddLimb(spawner, "Stain", {0, 0.05F, -0.6F}, SoftDisc{.size = 10, .colour = Purple.WithAlpha(0.55F)},
            Materials::Flat);
}

/// A badge in front of the gate, turned to the camera.
void AddCountdown(SceneObject& spawner) {
    SceneObject& sign = spawner.AddChild("Countdown");
    sign.Add<Canvas>(CanvasMode::World);
    // Canvas units become world units here: the badge's 140 * 0.04 is 5.6 wide.
    sign.SetLocalPose({.position = Gate, .scale = Vec3(0.04F)});
    // Must follow SetLocalPose, which also sets a rotation. Setting the world rotation cancels the
    // spawner's heading, so the sign faces the camera from any spawner.
    sign.SetRotation(MapCamera::Rotation());

    SceneObject& badge = Ui::Node(sign, "Badge", Ui::At({}, {140, 140}));
    // Badge and face are separate nodes because show and hide scale the outer one while the idle
    // pulse scales the inner one. On a single node the cues would overwrite each other's scale.
    SceneObject& face = Ui::Panel(badge, "Face", "panel_round", Ui::Fill(), White).Object();
    Ui::Panel(face, "Inside", "panel_round", Ui::Fill(Insets::All(10)), Red);
    // Starts at scale zero, where the show cue's ramp also begins.
    badge.SetLocalScale({});

    auto& countdown = sign.Add<EnemySpawnCountdownUI>();
    countdown.trans = badge;
    countdown.timeText = Ui::Label(face, "Seconds", "", Ui::Fill(), Ui::Heavy(100));
    const auto cue = [&sign](Track track) -> Cue& {
        Cue& added = sign.Add<Cue>();
        added.tracks = {std::move(track)};
        return added;
    };
    countdown.cue_show = cue(Track::Scale(badge, Ramp(0, 1, 0.3F, Easing::Overshoot)));
    countdown.cue_hide = cue(Track::Scale(badge, Ramp(1, 0, 0.2F, Easing::In)));
    countdown.cue_idle = cue(Track::Scale(face, Pulse(1, 1.12F, 1)));
    countdown.cue_idle->loop = true;
}

}  // namespace

void AddSpawner(SceneObject& parent, const MapCell& cell, Vec2i heading) {
    SceneObject& spawner = parent.AddChild("Spawner");
    spawner.SetLocalPosition(cell.Centre());
    // The grid's y is the world's z.
    spawner.SetForward({heading.x, 0, heading.y});

    // Only its measures count, along the world's axes. Its width is how far a crowd spreads over the road.
    auto& area = spawner.Add<BoxCollider>();
    area.SetEnabled(false);
    // The long side lies across the road. A heading along z spreads the crowd by 5.6 in x, and a
    // heading along x spreads it in z.
    area.size = heading.x == 0 ? Vec3{5.6F, 1, 2} : Vec3{2, 1, 5.6F};
    spawner.Add<EnemySpawnPoint>().spawnArea = area;
    AddPortal(spawner);
    AddCountdown(spawner);
}

}  // namespace Content
