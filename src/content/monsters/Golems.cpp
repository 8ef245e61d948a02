// The golem and the titan: heaps of stone that lumber along, swinging their fists.

#include "content/monsters/MonsterBuilder.h"
#include "content/monsters/Monsters.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

// Both giants hang their arms here, so the arm shapes are measured from this height: a fist at y =
// -1.2 is 1.5 above the ground before scaling. It lies on the middle line, so one turn moves both
// arms.
constexpr Vec3 Shoulders{0, 2.7F, 0};

// Arms and legs twist in opposite ways, so an arm comes forward together with the leg of the other
// side. All three swings last the whole cycle, which keeps them in step, and the roll of the body
// carries the limbs with it.
Gait Lumbering(SceneObject& body, SceneObject& arms, SceneObject& legs) {
    return [&](float seconds) -> Tracks {
        return {Track::Turn(body, Axis::Forward, Swing(7, seconds)), Track::Turn(arms, Axis::Up, Swing(-22, seconds)),
                Track::Turn(legs, Axis::Up, Swing(32, seconds))};
    };
}

// The box is 1.1 high with its centre at 0.55, so the soles rest on y = 0. Call this once for each
// body, before the gait is made, as the gait needs the limb.
SceneObject& AddLegs(SceneObject& body, Colour stone) {
    const Box leg{.at = {0.75F, 0.55F, 0.1F}, .size = {1, 1.1F, 1.3F}, .colour = Darker(stone)};
    return AddLimb(body, "Legs", {}, Mirrored(leg));
}

/// A block with a heavy brow and two slits of light, about the origin.
Shapes Head(Colour stone, Colour light) {
    // Each layer stands a little in front of the last, or it would be hidden: the block ends at z
    // = 0.65, the dark band at 0.67, and the slits lie at 0.7. A disc lies flat by default, so a
    // quarter turn makes it face forward.
    return {
        Box{.size = {1.6F, 1.3F, 1.3F}, .colour = stone},
        Box{.at = {0, 0.12F, 0.62F}, .size = {1.4F, 0.6F, 0.1F}, .colour = Ink},
        Glowing(Mirrored(Disc{
            .at = {0.37F, 0.12F, 0.7F}, .size = {0.55F, 1, 0.45F}, .turn = {90, 0, 0}, .colour = light, .sides = 6}))};
}

void BuildGolem(SceneObject& root) {
    const Colour stone = Rgb(0x7D89AD);
    const Shapes trunk = Rock{.at = {0, 2.2F, -0.1F}, .size = {3.2F, 2.9F, 2.5F}, .colour = stone, .seed = 2};
    const Shapes moss = Dome{.at = {0, 3.4F, -0.4F}, .size = {2.4F, 0.8F, 1.8F}, .colour = Green, .sides = 6};
    // The moss is mottled with the trunk but left out of the shading, so the slate tint does not
    // reach it.
    SceneObject& body =
        AddMonsterBody(root, {Mottled({Shaded(Slate, trunk), moss}),
                              Placed({.at = {0, 3.1F, 0.9F}, .turn = {-22, 0, 0}}, Head(Lighter(stone, 0.15F), Cyan))});
    const Shapes arm = {
        Rock{.at = {1.7F, 0.1F, 0}, .size = 1.6F, .colour = stone, .sides = 5},
        Box{.at = {2, -1.2F, 0.35F}, .size = {1.1F, 1.6F, 1.25F}, .turn = {-15, 0, 8}, .colour = Slate}};
    SceneObject& arms = AddLimb(body, "Arms", Shoulders, Mottled(Mirrored(arm)));
    MakeMonster(body, {.scale = 1.3F,
                       .stride = 3.6F,
                       .gait = Lumbering(body, arms, AddLegs(body, stone)),
                       .remains = {stone, Slate, Green},
                       .remainsLook = ParticleLook::Cube});
}

Shapes TitanTrunk(Colour stone) {
    // Written in the head's own space, so that it is shrunk and tilted along with the head. The
    // second rod starts a little inside the end of the first, which closes the elbow.
    const Shapes horn = {
        Rod{.from = {0.6F, 0.3F, 0}, .to = {1.3F, 0.7F, 0}, .width = 0.55F, .colour = Bone, .tip = 0.8F},
        Rod{.from = {1.2F, 0.55F, 0}, .to = {1.25F, 1.7F, 0.1F}, .width = 0.5F, .colour = Bone, .tip = 0}};
    const auto ember = [](Vec3 at, float size, Vec3 turn) {
        return Gem{.at = at, .size = {size * 0.45F, size, size * 0.45F}, .turn = turn, .colour = Yellow, .sides = 5};
    };
    // The last gem is the fire in the chest. The trunk ends at about z = 1.15 and the gem at 1.45,
    // so it stands out by 0.3.
    const Shapes fire = {ember({0, 3.7F, -0.8F}, 2.2F, {-25, 0, 0}),
                         Mirrored(ember({0.7F, 3.3F, -0.9F}, 1.6F, {-35, 0, -30})),
                         Gem{.at = {0, 1.95F, 1.1F}, .size = {1, 1.1F, 0.7F}, .colour = Yellow, .sides = 6}};
    return {Mottled(Shaded(
                Charcoal,
                Rock{.at = {0, 2.2F, -0.1F}, .size = {3.1F, 2.9F, 2.5F}, .colour = stone, .sides = 8, .seed = 5})),
            Glowing(Shaded(Red, fire), 0.8F),
            Placed({.at = {0, 3.25F, 0.75F}, .size = 0.85F, .turn = {-22, 0, 0}},
                   {Head(Lighter(stone, 0.12F), Gold), Mirrored(horn)})};
}

// Gives the arm of one side, measured from the shoulders; the caller mirrors it. The glowing rod
// bridges the gap between the shoulder rock and the fist, so it shows as fire in the joint.
Shapes TitanArm(Colour stone) {
    return {Mottled({Rock{.at = {1.65F, 0.25F, 0}, .size = 1.6F, .colour = stone, .seed = 1},
                     Box{.at = {1.95F, -1.45F, 0.4F},
                         .size = {1.25F, 1.3F, 1.4F},
                         .turn = {-15, 0, 8},
                         .colour = stone,
                         .bevel = 0.22F}}),
            Rod{.from = {1.8F, 0.7F, 0}, .to = {2.3F, 1.6F, -0.1F}, .width = 0.65F, .colour = Bone, .tip = 0},
            Glowing(Rod{.from = {1.75F, 0, 0}, .to = {1.95F, -1, 0.3F}, .width = 1.05F, .colour = Flame})};
}

/// Both fists go up over its head and come down together.
Tracks Smash(SceneObject& body, SceneObject& arms) {
    // With `StrikeLands` at 0.2 the limb is drawn back by 0.11 s, strikes at 0.2, holds until 0.5
    // and is at rest again at 0.9. The blow has to stay on the `StrikeLands` key, since the sound
    // and the quake start at that time.
    const auto swing = [](float back, float through) -> Curve {
        return {{0, 0},
                {StrikeLands * 0.55F, back, Easing::Out},
                {StrikeLands, through, Easing::In},
                {StrikeLands + 0.3F, through},
                {StrikeLands + 0.7F, 0, Easing::InOut}};
    };
    // The body carries the arms and both turn about the same axis, so their angles add up: -165 -
    // 12 = -177 at the top, almost straight overhead, and -60 + 26 = -34 at the blow.
    return {Track::Turn(arms, Axis::Right, swing(-165, -60)), Track::Turn(body, Axis::Right, swing(-12, 26))};
}

void BuildStoneTitan(SceneObject& root) {
    const Colour stone = Rgb(0x655C86);
    SceneObject& body = AddMonsterBody(root, TitanTrunk(stone));
    SceneObject& arms = AddLimb(body, "Arms", Shoulders, Mirrored(TitanArm(stone)));
    // Giving a strike is what makes this one a boss; the golem, built the same way, has none.
    MakeMonster(body, {.scale = 2.25F,
                       .stride = 4,
                       .gait = Lumbering(body, arms, AddLegs(body, stone)),
                       .remains = {stone, Charcoal, Orange},
                       .remainsLook = ParticleLook::Cube,
                       .strike = Smash(body, arms)});
}

}  // namespace

const Template Golem{"Golem", BuildGolem};
const Template StoneTitan{"StoneTitan", BuildStoneTitan};

}  // namespace Content
