/*
 * Turns descriptions of forms into lists of pieces, each a form with a few numbers, a transform
 * and its paint; no triangles are made here. Simple forms go through PieceOf, while rods and eyes
 * are put together from other forms. The functions that place, copy or repaint work on copies and
 * can be nested. They act from the inside out, so where two set the same part of the paint, the
 * outer one wins.
 */
#include "content/kit/Shapes.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Engine;
using Piece = Shapes::Piece;
using Form = Piece::Form;

/// A piece with what all forms have in common.
template <class Description>
Piece PieceOf(const Description& described, Form form, Vec4 numbers = {}, Vec3 scale = Vec3{1}) {
    Piece piece{.form = form, .numbers = numbers, .paint = {.colour = described.colour}};
    piece.place = piece.place.Then({described.at, FromEuler(described.turn), described.size * scale});
    // Boxes, wedges and prisms have no `sides` member, so theirs stays 0.
    if constexpr (requires { described.sides; }) piece.sides = described.sides;
    return piece;
}

Vec4 Number(float number) { return {number, 0, 0, 0}; }

template <class Change>
Shapes Repainted(Shapes shape, Change change) {
    for (Piece& piece : shape.pieces) change(piece.paint);
    return shape;
}

}  // namespace

Shapes::Shapes(std::initializer_list<Shapes> parts) {
    // Nested lists are flattened into one row of pieces, in the order they are written.
    for (const Shapes& part : parts) *this += part;
}

// Made at its true size, since scaling would stretch the bevel.
Shapes::Shapes(const Box& box)
    : pieces{
          PieceOf(Box{.at = box.at, .turn = box.turn, .colour = box.colour}, Form::Box, {Vec3{box.size}, box.bevel})} {}

Shapes::Shapes(const Sphere& sphere) : pieces{PieceOf(sphere, Form::Sphere)} {}
Shapes::Shapes(const Dome& dome) : pieces{PieceOf(dome, Form::Dome)} {}
Shapes::Shapes(const Cylinder& cylinder) : pieces{PieceOf(cylinder, Form::Frustum, Number(1))} {}
Shapes::Shapes(const Cone& cone) : pieces{PieceOf(cone, Form::Frustum, Number(cone.top))} {}
Shapes::Shapes(const Gem& gem) : pieces{PieceOf(gem, Form::Gem, Number(gem.waist))} {}
Shapes::Shapes(const Torus& torus) : pieces{PieceOf(torus, Form::Torus, Number(torus.hole))} {}
Shapes::Shapes(const Tube& tube) : pieces{PieceOf(tube, Form::Tube, Number(tube.hole))} {}
Shapes::Shapes(const Wedge& wedge) : pieces{PieceOf(wedge, Form::Wedge)} {}
Shapes::Shapes(const Rock& rock) : pieces{PieceOf(rock, Form::Rock, Number(static_cast<float>(rock.seed)))} {}
Shapes::Shapes(const Disc& disc) : pieces{PieceOf(disc, Form::Disc, Number(disc.hole))} {}
Shapes::Shapes(const SoftDisc& disc) : pieces{PieceOf(disc, Form::SoftDisc, Number(disc.core))} {}
// The outline is no part of what PieceOf copies, so it is added to the one piece just made.
Shapes::Shapes(const Prism& prism) : pieces{PieceOf(prism, Form::Prism)} { pieces[0].points = prism.outline; }
Shapes::Shapes(const Lathe& lathe) : pieces{PieceOf(lathe, Form::Lathe)} { pieces[0].points = lathe.profile; }

Shapes::Shapes(const Capsule& capsule) {
    // The height in widths, and at least 1. A size of {1, 2, 1} gives 2, and the scale in y is
    // then 2 * 1/2 = 1, the same as across, so the round ends are not stretched. A capsule lower
    // than it is wide stays at 1 and is squashed instead.
    const float widths = std::max(1.0F, capsule.size.y / std::max(capsule.size.x, capsule.size.z));
    pieces.push_back(PieceOf(capsule, Form::Capsule, Number(widths), {1, 1 / widths, 1}));
}

// The cone stands midway between the two points, as long as they are apart, and its up axis is
// turned towards `to`. That is why `tip` can serve as the cone's top.
Shapes::Shapes(const Rod& rod)
    : Shapes(Cone{.at = (rod.from + rod.to) * 0.5F,
                  .size = {rod.width, Distance(rod.from, rod.to), rod.width},
                  .turn = ToEuler(FromToRotation(Axis::Up, rod.to - rod.from)),
                  .colour = rod.colour,
                  .sides = rod.sides,
                  .top = rod.tip}) {}

// Open at the back: what would be inside the head is not worth its triangles.
Shapes::Shapes(const Eyes& eyes) {
    // The turn lays the profile's y along +z, so the lens bulges forward. Size is applied before
    // the turn, so the 1.12 in z ends up as height.
    const auto lens = [](Colour colour, std::vector<Vec2> profile) {
        return Lathe{.size = {1, 1, 1.12F}, .turn = {90, 0, 0}, .colour = colour, .profile = std::move(profile)};
    };
    // The pupil's profile stands just in front of the eye's, 0.33 against 0.28 in the middle, so
    // the two surfaces do not meet.
    Shapes eye = Glowing(Smooth({lens(eyes.colour, {{0.52F, -0.2F}, {0.42F, 0.18F}, {0, 0.28F}}),
                                 lens(eyes.pupil, {{0.27F, 0.23F}, {0, 0.33F}})}),
                         0.6F);
    // The brow is added after Glowing, so it stays lit like the rest of the face. Mirroring the
    // finished eye gives the other brow the opposite slant.
    if (eyes.brow != 0) {
        eye += Box{.at = {0, 0.47F, 0.1F}, .size = {1, 0.2F, 0.34F}, .turn = {0, 0, eyes.brow}, .colour = eyes.pupil};
    }
    *this = Placed({.at = eyes.at}, Mirrored(Placed({{eyes.spacing / 2, 0, 0}, eyes.size, {-18, 12, 0}}, eye)));
}

Shapes& Shapes::operator+=(const Shapes& more) {
    pieces.insert(pieces.end(), more.pieces.begin(), more.pieces.end());
    return *this;
}

std::vector<Vec2> StarOutline(int points, float inner) {
    std::vector<Vec2> outline;
    // Tips and notches take turns, two corners to each point. With 5 points the step is 36
    // degrees, from a tip at (0, 0.5) to a notch at radius 0.25 when `inner` is 0.5.
    for (int i = 0; i < points * 2; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? 0.5F : inner / 2));
    }
    return outline;
}

Shapes Placed(const Spot& spot, Shapes shape) {
    const Pose pose{spot.at, FromEuler(spot.turn), spot.size};
    // The new pose comes after the piece's own, so the shape moves as a whole about the origin and
    // not each piece about its centre.
    for (Piece& piece : shape.pieces) piece.place = piece.place.Then(pose);
    return shape;
}

Shapes Flipped(Shapes shape) { return Placed({.size = {-1, 1, 1}}, std::move(shape)); }

// The mirror is the plane x = 0, so a symmetrical piece centred on it would lie there twice.
Shapes Mirrored(const Shapes& shape) { return {shape, Flipped(shape)}; }

Shapes Around(int count, const Shapes& shape) {
    Shapes ring;
    // A count of 3 turns the copies by 0, 120 and 240 degrees. The shape has to stand off the y
    // axis to form a ring.
    for (int i = 0; i < count; ++i) ring += Placed({.turn = {0, 360.0 * i / count, 0}}, shape);
    return ring;
}

Shapes Glowing(Shapes shape, float amount) {
    return Repainted(std::move(shape), [amount](Paint& paint) { paint.glow = amount; });
}

Shapes Smooth(Shapes shape) {
    return Repainted(std::move(shape), [](Paint& paint) { paint.smooth = true; });
}

Shapes Shaded(Colour bottom, Shapes shape) {
    return Repainted(std::move(shape), [bottom](Paint& paint) { paint.bottom = bottom; });
}

Shapes Mottled(Shapes shape, float amount) {
    return Repainted(std::move(shape), [amount](Paint& paint) { paint.mottle = amount; });
}

}  // namespace Content
