// The slime and its king: drops of jelly that hop.

#include "content/monsters/MonsterBuilder.h"
#include "content/monsters/Monsters.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Palette;

constexpr Vec3 Squashed{1.2F, 0.7F, 1.2F};
constexpr Vec3 Stretched{0.88F, 1.2F, 0.88F};

Shapes Jelly(Colour top, Colour bottom, int sides) {
    const Lathe drop{.colour = top,
                     .sides = sides,
                     .profile = {{1.6F, 0}, {2.05F, 0.6F}, {1.95F, 1.5F}, {1.35F, 2.45F}, {0.45F, 3.05F}, {0, 3.9F}}};
    const Disc gleam{
        .at = {-0.85F, 2.8F, 0.2F}, .size = {0.6F, 1, 0.9F}, .turn = {5, 0, 36}, .colour = White, .sides = 6};
    return {Smooth(Shaded(bottom, drop)), Glowing(gleam)};
}

/// Crouches for the first third of each cycle, and flies for the rest.
Gait Hopping(SceneObject& body, float height) {
    // The height is copied because the parameter is gone when the gait is called; the body is a
    // scene object that lives on. For a cycle of 3.8 s the crouch is deepest at 0.57, the take-off
    // is at 1.22, the stretch is greatest at 1.6 and the landing is at 3.8. The hop is shortened
    // by the delay, so both tracks end together.
    return [&body, height](float seconds) -> Tracks {
        const float takeOff = seconds * 0.32F;
        return {Bounce(body, height, seconds - takeOff, 1).After(takeOff),
                Track::Stretch(body, {{0, Vec3(1)},
                                      {seconds * 0.15F, Squashed, Easing::Out},
                                      {seconds * 0.42F, Stretched, Easing::InOut},
                                      {seconds, Vec3(1), Easing::Out}})};
    };
}

// Only the front point is modelled, and `Around` repeats it about the middle. The crown has its
// own origin, so the king can tilt it as one piece.
Shapes Crown() {
    const Shapes point = {
        Cone{.at = {0, 0.95F, 0.85F}, .size = {0.75F, 0.9F, 0.45F}, .turn = {12, 0, 0}, .colour = Gold, .sides = 4},
        Gem{.at = {0, 1.45F, 0.96F}, .size = 0.4F, .colour = Yellow}};
    return {Shaded(Orange, Tube{.at = {0, 0.3F, 0}, .size = {2.1F, 0.65F, 2.1F}, .colour = Gold, .sides = 10}),
            Smooth(Dome{.at = {0, 0.75F, 0}, .size = {1.6F, 0.7F, 1.6F}, .colour = Crimson}), Around(5, point),
            Glowing(Gem{.at = {0, 0.33F, 1.05F}, .size = {0.55F, 0.65F, 0.35F}, .colour = Cyan}, 0.5F)};
}

Shapes Moustache() {
    return Smooth(Mirrored(
        {Sphere{.at = {0.42F, 1.2F, 1.98F}, .size = {1, 0.5F, 0.5F}, .turn = {0, 12, -14}, .colour = White, .sides = 6},
         Rod{.from = {0.7F, 1.08F, 1.92F}, .to = {1.45F, 1.45F, 1.7F}, .width = 0.42F, .colour = White, .tip = 0}}));
}

// The hop takes exactly `StrikeLands`, so it peaks at 0.1 s and lands at 0.2. Only then does the
// body flatten, until 0.3, and it is round again at 0.8. There is no crouch first, as that would
// delay the blow.
Tracks BellyFlop(SceneObject& body) {
    return {Bounce(body, 1.5F, StrikeLands, 1),
            Track::Stretch(body, {{0, Stretched},
                                  {StrikeLands, Vec3(1)},
                                  {StrikeLands + 0.1F, {1.4F, 0.5F, 1.4F}, Easing::Out},
                                  {StrikeLands + 0.6F, Vec3(1), Easing::Overshoot}})};
}

void BuildSlime(SceneObject& root) {
    const Colour skin = Rgb(0x7BE632);
    const Shapes mouth =
        Disc{.at = {0, 1.1F, 2.02F}, .size = {0.7F, 1, 0.4F}, .turn = {84, 0, 0}, .colour = Ink, .sides = 6};
    SceneObject& body = AddMonsterBody(
        root, {Jelly(skin, Rgb(0x0E9648), 10), Eyes{.at = {0, 1.95F, 1.58F}, .size = 1.1F, .spacing = 1.3F}, mouth});
    MakeMonster(body, {.scale = 1.05F, .stride = 3.8F, .gait = Hopping(body, 1.3F), .remains = {skin, Green}});
}

void BuildSlimeKing(SceneObject& root) {
    const Colour skin = Rgb(0xB565FF);
    // Only the jelly is pressed down to 0.9 of its height. Face and crown are placed outside that,
    // so they keep their proportions.
    SceneObject& body =
        AddMonsterBody(root, {Placed({.size = {1, 0.9F, 1}}, Jelly(skin, Rgb(0x5A23B8), 14)), Moustache(),
                              Eyes{.at = {0, 1.9F, 1.62F}, .size = 0.85F, .spacing = 1.15F, .brow = 20},
                              Placed({.at = {0, 2.6F, -0.05F}, .size = 0.9F, .turn = {-8, 0, -6}}, Crown())});
    // The hop is scaled with the model: 0.6 * 2.2 = 1.32 units, about as high as the small slime's
    // 1.3 * 1.05 = 1.37.
    MakeMonster(body, {.scale = 2.2F,
                       .stride = 3,
                       .gait = Hopping(body, 0.6F),
                       .remains = {skin, Purple, Gold},
                       .strike = BellyFlop(body)});
}

}  // namespace

const Template Slime{"Slime", BuildSlime};
const Template SlimeKing{"SlimeKing", BuildSlimeKing};

}  // namespace Content
