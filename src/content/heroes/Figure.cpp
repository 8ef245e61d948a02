/*
 * Models the body that the heroes share and the parts that their designs pick from. The functions
 * return plain shapes and keep no state, so the same outfit and level can be built again for a
 * battle model, a statue or a bust. Two frames are in use: torso, cape, arms and collar are
 * measured from the feet, and everything for the head from its centre. HeroDesign.cpp brings the
 * two together. The head's parts hang on `HeadSize`, through `OnHead`.
 */
#include "content/heroes/Figure.h"

namespace Content {

using namespace Engine;
using namespace Palette;

// `ByLevel` takes any level other than 1 and 2 for 3, so a level out of range yields gold.
Colour Metal(int level) { return ByLevel(level, Steel, Silver, Gold); }

namespace Figure {
namespace {

// Full widths, not radii. Skull and `OnHead` both read it, so the face and the hair stay on the
// surface when it changes.
constexpr Vec3 HeadSize{3.4F, 3, 3.1F};

/// A flat oval that faces +z.
Shapes Oval(Vec3 at, float width, float height, Colour colour, int sides = 8) {
    // A disc lies flat with its face up. The turn about x brings that face to +z, and the disc's z
    // becomes the height of the oval.
    return Smooth(Disc{.at = at, .size = {width, 1, height}, .turn = {90, 0, 0}, .colour = colour, .sides = sides});
}

/// `side` is 1 for the right eye and -1 for the left. The glint is on the same side in both.
Shapes Eye(const Outfit& outfit, float side) {
    // The layers lie at z = 0.01, 0.04, 0.06 and 0.08. Two of them in one plane would flicker
    // through each other.
    const Shapes eye{Oval({0, 0, 0.01F}, 0.74F, 0.94F, Ink), Oval({0, -0.13F, 0.04F}, 0.52F, 0.56F, outfit.iris, 6),
                     Oval({0, -0.02F, 0.06F}, 0.34F, 0.44F, Ink, 6),
                     Oval({0.12F, 0.19F, 0.08F}, 0.3F, 0.32F, White, 6)};
    // The factor `side` turns the two brows in opposite ways: a frown of 20 gives 20 on the right
    // and -20 on the left, so that both dip towards the nose.
    const Box brow{
        .size = {0.72F, 0.16F, 0.1F}, .turn = {0, 0, outfit.frown * side}, .colour = Darker(outfit.hair, 0.45F)};
    return {OnHead(26 * side, -5, Glowing(eye)), OnHead(26 * side, 18, brow)};
}

// The eyes are built one by one and not mirrored, since a mirror would move the glint to the other
// side. The cheeks have nothing of the kind and can be mirrored.
Shapes Face(const Outfit& outfit) {
    const Prism smile{.size = {0.5F, 0.26F, 0.06F},
                      .colour = Darker(Crimson, 0.35F),
                      .outline = {{-0.5F, 0.5F}, {0.5F, 0.5F}, {0.3F, -0.25F}, {0, -0.5F}, {-0.3F, -0.25F}}};
    return {Eye(outfit, 1), Eye(outfit, -1), OnHead(0, -27, smile),
            Mirrored(OnHead(43, -25, Glowing(Oval({}, 0.55F, 0.32F, Lerp(outfit.skin, Coral, 0.55F), 6), 0.45F)))};
}

// The glove is 0.9 wide and the sleeve narrows towards it, so the ball hides the end of the
// sleeve.
Shapes Arm(const Outfit& outfit, Vec3 shoulder, Vec3 hand) {
    return Smooth({Rod{.from = shoulder, .to = hand, .width = 0.75F, .colour = outfit.cloth, .tip = 0.8F},
                   Sphere{.at = hand, .size = 0.9F, .colour = outfit.gloves, .sides = 6}});
}

// `Torso` adds this from level 2 on, so the plate size of 0 for level 1 is never built. The
// shoulder plates move out with the girth: 1.25 becomes about 1.44 for a girth of 1.15.
Shapes Armour(const Outfit& outfit, int level) {
    const float plate = ByLevel(level, 0.0F, 1.25F, 1.5F);
    Shapes pauldron = Smooth(Dome{.size = {plate, plate * 0.55F, plate}, .colour = Metal(level), .sides = 6});
    if (level == 3) pauldron += Cone{.at = {0, 0.65F, 0}, .size = {0.45F, 0.7F, 0.45F}, .colour = Cream, .sides = 4};
    return {
        Mirrored(Placed({.at = {1.25F * outfit.girth, 2.5F, 0}, .turn = {0, 0, -42}}, pauldron)),
        Smooth(
            Sphere{.at = {0, 2, 0.35F}, .size = {1.8F * outfit.girth, 1.3F, 1.4F}, .colour = Metal(level), .sides = 6}),
        Glowing(Gem{.at = {0, 2, 1.03F}, .size = {0.55F, 0.7F, 0.3F}, .colour = Lighter(outfit.cape, 0.15F)}, 0.6F)};
}

}  // namespace

Shapes Torso(const Outfit& outfit, int level) {
    const Lathe tunic{.colour = outfit.cloth,
                      .profile = {{0, 0.7F}, {1.25F, 0.65F}, {1.02F, 1.4F}, {0.98F, 2.2F}, {0.55F, 2.9F}}};
    const Lathe belt{.colour = outfit.gloves, .profile = {{1.17F, 1.1F}, {1.08F, 1.48F}}};
    const Box buckle{.at = {0, 1.28F, 1.1F}, .size = {0.55F, 0.46F, 0.2F}, .colour = Gold};
    // The girth stretches the tunic, belt and buckle in x alone. The boots are outside that
    // `Placed` and keep their size and stance.
    Shapes torso{
        Placed({.size = {outfit.girth, 1, 0.92F}}, {Smooth({Shaded(Darker(outfit.cloth, 0.2F), tunic), belt}), buckle}),
        Mirrored(
            Smooth(Dome{.at = {0.58F, 0.42F, 0.2F}, .size = {1, 0.84F, 1.45F}, .colour = outfit.gloves, .sides = 6}))};
    if (level > 1) torso += Armour(outfit, level);
    return torso;
}

Shapes Cape(const Outfit& outfit, int level) {
    // Empty shapes, which `AddJoint` accepts: the limb is still there for the animations, but has
    // no model.
    if (level == 1) return {};
    const float width = ByLevel(level, 0.0F, 3.3F, 4.3F);
    const float length = ByLevel(level, 0.0F, 2.3F, 2.8F);
    // The top edge is at y = 0 and the hem near -1, so `length` scales the cape downwards from
    // where it is fastened.
    const std::vector<Vec2> cut{{-0.22F, 0}, {0.22F, 0},       {0.5F, -0.85F}, {0.26F, -1},    {0.13F, -0.92F},
                                {0, -1.03F}, {-0.13F, -0.92F}, {-0.26F, -1},   {-0.5F, -0.85F}};
    Shapes cape = Prism{.size = {width, length, 0.2F}, .colour = outfit.cape, .outline = cut};
    // The gold sheet is larger but half as thick. It is buried in the cloth except at the edge,
    // where it shows as a border.
    if (level == 3) cape += Prism{.size = {width + 0.5F, length + 0.28F, 0.1F}, .colour = Gold, .outline = cut};
    return Placed({.at = {0, 2.75F, -0.75F}, .turn = {28, 0, 0}}, cape);
}

Shapes RightArm(const Outfit& outfit, Vec3 hand) { return Arm(outfit, Shoulder, hand); }

// Only the shoulder is mirrored here. The hand is taken as given, so a caller must pass a negative
// x for it.
Shapes LeftArm(const Outfit& outfit, Vec3 hand) { return Arm(outfit, Shoulder * Vec3{-1, 1, 1}, hand); }

Shapes Collar(Colour colour) {
    return Smooth(
        Lathe{.at = {0, 2.6F, 0.05F}, .colour = colour, .profile = {{0.85F, -0.35F}, {1.3F, 0}, {0.9F, 0.35F}}});
}

// The dome of hair is tipped back by 80 degrees, so that it covers the back of the skull and
// leaves the face free.
Shapes Head(const Outfit& outfit) {
    return {
        Glowing(Smooth(Sphere{.size = HeadSize, .colour = outfit.skin, .sides = 10}), 0.35F), Face(outfit),
        Smooth(Dome{.at = {0, 0.12F, -0.72F}, .size = {3.7F, 2.1F, 3.2F}, .turn = {-80, 0, 0}, .colour = outfit.hair})};
}

Shapes OnHead(float right, float up, Shapes shape) {
    const Vec3 turn{-up, right, 0};
    // Turns +z by the two angles and stretches the result by half the head's size, which gives a
    // point on the ellipsoid. With 0 and 0 it is {0, 0, 1.55}, the nose; with 90 to the right it
    // is {1.7, 0, 0}, the ear. The shape itself gets the unstretched turn, so it faces nearly but
    // not exactly along the surface's normal.
    return Placed({.at = FromEuler(turn) * Axis::Forward * HeadSize * 0.5F, .turn = turn}, std::move(shape));
}

Shapes Fringe(Colour hair) {
    const auto lock = [hair](float right, float up, float length, float slant) {
        return OnHead(right, up,
                      Gem{.size = {1.15F, length, 0.55F}, .turn = {0, 0, slant}, .colour = hair, .waist = 0.65F});
    };
    // The middle lock is slanted and stands alone; the other two are mirrored, which makes five.
    return {lock(0, 36, 1.3F, 12), Mirrored({lock(33, 40, 1.1F, 20), lock(68, 8, 1.9F, 0)})};
}

// At 0.6 above its centre the head is about 3.1 wide, so a band of 3.5 fits round it. The tilt
// takes the hat back from the face.
Shapes Worn(Shapes hat) { return Placed({.at = {0, 0.6F, -0.15F}, .turn = {-14, 0, 0}}, std::move(hat)); }

Shapes Cap(Colour colour, float height) {
    return Smooth(Dome{.at = {0, height / 2, 0}, .size = {3.6F, height, 3.45F}, .colour = colour, .sides = 10});
}

Shapes Band(Colour colour, float height) {
    // Starts 0.08 below y = 0 and is wider than `Cap`, so it hides the cap's lower edge.
    return Smooth(
        Cylinder{.at = {0, height / 2 - 0.08F, 0}, .size = {3.8F, height, 3.65F}, .colour = colour, .sides = 10});
}

Shapes Crown(float width, Colour jewel) {
    const Shapes point =
        Cone{.at = {0, 0.34F, 0.46F}, .size = {0.4F, 0.36F, 0.12F}, .turn = {14, 0, 0}, .colour = Gold, .sides = 4};
    // Modelled 1 wide and scaled as a whole, so a wider crown is also taller: the ring is 0.36
    // high at a width of 2.
    return Placed(
        {.size = width},
        // An open ring, so that from above the hat's own colour shows through it.
        Glowing({Tube{.at = {0, 0.09F, 0}, .size = {1, 0.18F, 1}, .colour = Gold, .sides = 10, .hole = 0.86F},
                 Around(5, point), Gem{.at = {0, 0.16F, 0.52F}, .size = {0.2F, 0.28F, 0.12F}, .colour = jewel}},
                0.35F));
}

Shapes Wing(Colour colour) {
    return Prism{.size = {1, 1, 0.08F},
                 .colour = colour,
                 .outline = {{0, -0.12F},
                             {0.5F, -0.1F},
                             {0.44F, 0.04F},
                             {0.78F, 0.2F},
                             {0.64F, 0.3F},
                             {0.9F, 0.75F},
                             {0.3F, 0.45F},
                             {0, 0.15F}}};
}

// What faced -z before the turn faces up after it.
Shapes Aimed(Vec3 at, Shapes shape) { return Placed({.at = at, .turn = {90, 0, 0}}, std::move(shape)); }

}  // namespace Figure
}  // namespace Content
