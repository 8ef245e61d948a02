// The small fry. A pair of legs or wings is one limb that twists as a whole, which costs half as much as two.

#include "content/monsters/MonsterBuilder.h"
#include "content/monsters/Monsters.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

/// A red imp, all ears and feet, that leans into its run.
void BuildRunner(SceneObject& root) {
    const Colour fur = Rgb(0xFF5A2B);
    const Shapes ear =
        Gem{.at = {0.95F, 3.65F, -0.55F}, .size = {1.4F, 3.1F, 0.8F}, .turn = {-42, 0, -20}, .colour = Crimson};
    // The pivot is left at the origin, so these heights count from the road. The feet hang from
    // this body, so a hop lifts them too.
    SceneObject& body = AddMonsterBody(
        root,
        {Smooth(Shaded(Crimson, Sphere{.at = {0, 2.2F, 0.2F}, .size = {2.8F, 2.8F, 3.1F}, .colour = fur})),
         Mirrored(ear),
         Rod{.from = {0, 1.6F, -0.9F}, .to = {0, 2.1F, -2.3F}, .width = 0.7F, .colour = fur, .sides = 4, .tip = 0.3F},
         Gem{.at = {0, 2.25F, -2.55F}, .size = {1, 1.3F, 0.6F}, .turn = {-70, 0, 0}, .colour = Ink, .waist = 0.3F},
         Eyes{.at = {0, 2.65F, 1.5F}, .size = 1, .spacing = 1.1F, .brow = 22}});
    const Shapes foot = Dome{.at = {1.05F, 0.4F, 0.3F}, .size = {1.1F, 0.8F, 1.9F}, .colour = Charcoal, .sides = 5};
    SceneObject& feet = AddLimb(body, "Feet", {}, Smooth(Mirrored(foot)));
    // Two hops fit into one swing of the feet, one landing for each foot that comes forward.
    // Turned about the up axis, a pair set on either side of the middle moves in opposite ways:
    // one foot goes forward as the other goes back.
    const auto sprint = [&](float seconds) -> Tracks {
        return {Bounce(body, 0.7F, seconds, 2), Track::Turn(feet, Axis::Up, Swing(50, seconds))};
    };
    MakeMonster(body, {.stride = 4.6F, .gait = sprint, .remains = {fur, Crimson}});
}

/// A bat that flutters just above the road.
void BuildSwarmling(SceneObject& root) {
    // The body turns about this point and its shapes are measured from it, which is why the ball
    // below needs no position. The wings hang from the body, so their offset counts from here as
    // well.
    constexpr Vec3 Heart{0, 2, 0};
    const Colour fur = Rgb(0x5A3FB0);
    const Shapes ear =
        Rod{.from = {0.6F, 0.8F, 0}, .to = {1.1F, 2.3F, -0.2F}, .width = 1.1F, .colour = fur, .sides = 4, .tip = 0};
    SceneObject& body =
        AddMonsterBody(root,
                       {Smooth(Shaded(Ink, Sphere{.size = 2.7F, .colour = fur, .sides = 7})), Mirrored(ear),
                        Eyes{.at = {0, 0.4F, 1.1F}, .size = 1.1F, .spacing = 1.15F, .colour = Yellow}},
                       Heart);
    // The outline begins 0.9 from the middle, within the ball of the body, so no gap opens at the
    // root when the flutter draws the wings in.
    const Shapes wing = Prism{.size = {1, 1, 0.15F},
                              .turn = {-65, 0, 0},
                              .colour = Purple,
                              .outline = {{0.9F, -0.6F}, {1.9F, -0.2F}, {3.1F, -0.6F}, {2.3F, 1.3F}, {0.9F, 0.5F}}};
    SceneObject& wings = AddLimb(body, "Wings", {0, 0, -0.2F}, Mirrored(Placed({.turn = {0, 0, 22}}, wing)));
    // One limb cannot beat two wings in mirror image by turning, so the flap is a stretch instead:
    // at half time the raised wings are flattened to a tenth of their height and drawn in to 0.6
    // of their span. The first and last keys are equal, so the loop has no jump.
    const auto flutter = [&](float seconds) -> Tracks {
        return {Track::Move(body, Axis::Up, Swing(0.4F, seconds)),
                Track::Stretch(
                    wings,
                    {{0, Vec3(1)}, {seconds / 2, {0.6F, 0.1F, 1}, Easing::InOut}, {seconds, Vec3(1), Easing::InOut}})};
    };
    // At this scale half the frame's width is 0.8 * 4 / 2 = 1.6, so the hit radius is raised to
    // the least allowed, 1.9.
    MakeMonster(body, {.scale = 0.8F, .stride = 2.4F, .gait = flutter, .remains = {Purple, fur}});
}

/// A blue shell with a golden horn, on six scuttling legs.
void BuildBeetle(SceneObject& root) {
    const Colour shell = Rgb(0x2F8BFF);
    // Each half is 2.4 wide but only 0.55 off the middle, so the two overlap and meet in a ridge
    // along the back.
    const Shapes wingCase =
        Dome{.at = {0.55F, 1.75F, -0.5F}, .size = {2.4F, 2.3F, 3.7F}, .turn = {0, -5, -6}, .colour = shell, .sides = 7};
    const Shapes horn = {
        Rod{.from = {0, 1.9F, 1.4F}, .to = {0, 3, 2}, .width = 0.8F, .colour = Gold, .sides = 4, .tip = 0.6F},
        Mirrored(Rod{
            .from = {0, 2.8F, 1.95F}, .to = {0.7F, 3.9F, 1.8F}, .width = 0.55F, .colour = Gold, .sides = 3, .tip = 0})};
    SceneObject& body = AddMonsterBody(
        root, {Smooth(Shaded(Navy, Mirrored(wingCase))), horn,
               Smooth(Sphere{.at = {0, 1.3F, 1.4F}, .size = {2.3F, 1.8F, 1.8F}, .colour = Charcoal, .sides = 6}),
               Eyes{.at = {0, 1.55F, 2.1F}, .size = 0.85F, .spacing = 1.1F}});
    // Only one side is built here, and mirroring it makes the six. The factor on z splays the
    // feet: hips at -1.3, -0.3 and 0.7 get feet at -2.08, -0.48 and 1.12.
    Shapes side;
    for (const float z : {-1.3F, -0.3F, 0.7F}) {
        side +=
            Rod{.from = {1.2F, 1, z}, .to = {2.6F, 0, z * 1.6F}, .width = 0.8F, .colour = Ink, .sides = 3, .tip = 0};
    }
    SceneObject& legs = AddLimb(body, "Legs", {}, Mirrored(side));
    // The tilted axis mixes a sway of the heading with a roll. Its up part is negative, so the
    // body sways against the twist of the legs, which it carries.
    const auto scuttle = [&](float seconds) -> Tracks {
        return {Track::Turn(body, Vec3{0, -1, 0.7F}, Swing(5, seconds)),
                Track::Turn(legs, Axis::Up, Swing(20, seconds))};
    };
    // A short stride makes for quick legs: at 4 units a second this is two cycles a second, where
    // a stride of 4 would give one.
    MakeMonster(body, {.scale = 1.15F,
                       .stride = 2,
                       .gait = scuttle,
                       .remains = {shell, Navy, Gold},
                       .remainsLook = ParticleLook::Shard});
}

/// A pink spirit that drifts along, with a tail like a candle's flame.
void BuildWisp(SceneObject& root) {
    constexpr Vec3 Heart{0, 2.3F, 0.3F};
    const Colour glow = Rgb(0xFF7AD0);
    const Colour deep = Rgb(0xD81E9B);
    const Shapes arm = Rod{
        .from = {1.1F, -0.2F, 0.2F}, .to = {2.1F, -0.5F, 0.9F}, .width = 0.9F, .colour = deep, .sides = 4, .tip = 0};
    SceneObject& body =
        AddMonsterBody(root,
                       {Glowing(Smooth({Shaded(deep, Sphere{.size = 3, .colour = glow}), Mirrored(arm)}), 0.5F),
                        Eyes{.at = {0, 0.45F, 1.25F}, .size = 1, .spacing = 1.15F, .colour = Plum, .pupil = White}},
                       Heart);
    const auto tongue = [&](Vec3 from, Vec3 to, float width) {
        return Rod{.from = from, .to = to, .width = width, .colour = deep, .sides = 6, .tip = 0};
    };
    // The limb sits at the body's pivot and both sorts of tongue start inside the ball, so the
    // tail can swing from the heart without showing a gap.
    SceneObject& tail =
        AddLimb(body, "Tail", {},
                Glowing(Smooth(Shaded(glow, {tongue({0, 0.4F, -0.4F}, {0, 2.2F, -3.2F}, 2.6F),
                                             Mirrored(tongue({0.6F, 0.2F, -0.4F}, {1.6F, 1.4F, -2.2F}, 1.5F))})),
                        0.5F));
    // Moving along a slanted line brings some sideways sway into the bobbing, with a single track.
    const auto drift = [&](float seconds) -> Tracks {
        return {Track::Move(body, Vec3{0.5F, 1, 0}, Swing(0.55F, seconds)),
                Track::Turn(tail, Axis::Up, Shake(24, seconds, 2))};
    };
    // The stride is twice the default, which makes the drift slow; there are no feet that could
    // seem to slide.
    MakeMonster(body, {.stride = 8, .gait = drift, .remains = {glow, deep}, .remainsLook = ParticleLook::Star});
}

}  // namespace

// Constants at namespace scope are private to their source file unless declared `extern` first, so
// the include of Monsters.h is what lets other files link to these. The name given here is the one
// that `IsMonsterModel` compares.
const Template Runner{"Runner", BuildRunner};
const Template Swarmling{"Swarmling", BuildSwarmling};
const Template Beetle{"Beetle", BuildBeetle};
const Template Wisp{"Wisp", BuildWisp};

}  // namespace Content
