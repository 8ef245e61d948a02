#pragma once

// The words that models are described in:
//
//     {Sphere{.at = {0, 1.2F, 0}, .size = {2.6F, 2.2F, 2.6F}, .colour = Palette::Lime},
//      Mirrored(Cone{.at = {0.8F, 2.4F, 0}, .size = {0.5F, 1, 0.5F}, .turn = {0, 0, -25}, .colour = Palette::Bone}),
//      Eyes{.at = {0, 1.7F, 1}}}
//
// A model faces +z and stands on y = 0. Each form fills a box of `size` whose centre is `at`, and is turned
// about that centre by `turn` (degrees; about z, then x, then y). Round forms stand along y. A positive x
// tips the top forward and a positive z tips it to -x. `sides` is the number of faces round the axis.

#include <initializer_list>
#include <vector>

#include "content/kit/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace Content {

using Engine::Colour;
using Engine::Vec2;
using Engine::Vec3;

/// Width, height and depth; or one number for all three.
struct Extent : Vec3 {
    using Vec3::Vec3;
    // NOLINTBEGIN(google-explicit-constructor): so that `.size = 2` reads as it should.
    constexpr Extent(float all = 1) : Vec3(all) {}
    constexpr Extent(Vec3 size) : Vec3(size) {}
    // NOLINTEND(google-explicit-constructor)
};

struct Box {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    float bevel = 0;  ///< Cut off each edge. A bevelled box has 44 triangles, a plain one 12.
};

struct Sphere {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 8;  ///< 5 sides are 20 triangles, 6 are 36, 8 are 64 and 12 are 144.
};

/// The upper half of a sphere, closed below.
struct Dome {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 8;
};

struct Cylinder {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 8;
};

struct Cone {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 6;
    float top = 0;  ///< The top's width as a share of the bottom's; above 1 it flares.
};

struct Capsule {
    Vec3 at{};
    Extent size{1, 2, 1};
    Vec3 turn{};
    Colour colour;
    int sides = 6;
};

/// A crystal, pointed at both ends.
struct Gem {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 4;
    float waist = 0.5F;  ///< Where it is widest, from 0 at the bottom to 1 at the top.
};

/// A doughnut, lying flat.
struct Torus {
    Vec3 at{};
    Extent size{1, 0.2F, 1};
    Vec3 turn{};
    Colour colour;
    int sides = 10;     ///< Of 12 triangles each.
    float hole = 0.6F;  ///< As a share of the width.
};

/// A hollow cylinder: a band, a well, a barrel's mouth.
struct Tube {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 8;
    float hole = 0.7F;
};

/// A ramp that rises towards +z.
struct Wedge {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
};

/// A lumpy ball: a boulder, a bush, a tree's crown.
struct Rock {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 6;
    int seed = 0;  ///< Each gives other lumps.
};

/// Flat, and seen from above only. With a hole it is a ring.
struct Disc {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 16;
    float hole = 0;
};

/// A disc that fades towards its rim: a glow, a scorch, a tree's shadow.
struct SoftDisc {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 12;
    float core = 0.4F;  ///< The share of its width that does not fade.
};

/// A cut-out, such as a blade, a wing or a star: an outline in the xy plane about `at`, scaled by `size`
/// and `size.z` thick. Turned by {90, 0, 0} it lies flat, with the outline's y along +z.
struct Prism {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    std::vector<Vec2> outline;
};

/// A turned piece, such as a vase, a robe or a tower: (radius, y) points about `at`, from the bottom up,
/// scaled by `size`. Radius 0 closes an end.
struct Lathe {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
    Colour colour;
    int sides = 8;
    std::vector<Vec2> profile;
};

/// A stick between two points: a staff, a leg, or with a `tip` of 0 a horn.
struct Rod {
    Vec3 from{};
    Vec3 to{};
    float width = 0.2F;
    Colour colour;
    int sides = 5;
    float tip = 1;  ///< The width at `to` as a share of `width`.
};

/// A pair that looks forward and a little up, at the player. `at` is between them, about on the face.
struct Eyes {
    Vec3 at{};
    float size = 0.7F;     ///< Of one eye.
    float spacing = 0.9F;  ///< From centre to centre.
    Colour colour = Palette::White;
    Colour pupil = Palette::Ink;
    float brow = 0;  ///< The brows' slant in degrees: positive is angry, negative worried, 0 none.
};

/// An outline of width 1 with a point at the top, for a `Prism`. `inner` is the notches' share of the radius.
std::vector<Vec2> StarOutline(int points = 5, float inner = 0.5F);

/// Any of the above, or a list of them in braces.
class Shapes {
public:
    /// One form, described by value so that equal models can be recognised without being built.
    struct Piece {
        enum class Form {
            Box,
            Sphere,
            Dome,
            Frustum,
            Capsule,
            Gem,
            Torus,
            Tube,
            Wedge,
            Rock,
            Disc,
            SoftDisc,
            Prism,
            Lathe
        };

        Form form = Form::Box;
        int sides = 0;
        Engine::Vec4 numbers{};  ///< Whatever else the form needs.
        std::vector<Vec2> points;
        Engine::Affine place;
        Engine::Paint paint;
    };

    std::vector<Piece> pieces;

    Shapes() = default;
    // NOLINTBEGIN(google-explicit-constructor): a description lists its forms as they are.
    Shapes(std::initializer_list<Shapes> parts);
    Shapes(const Box& box);
    Shapes(const Sphere& sphere);
    Shapes(const Dome& dome);
    Shapes(const Cylinder& cylinder);
    Shapes(const Cone& cone);
    Shapes(const Capsule& capsule);
    Shapes(const Gem& gem);
    Shapes(const Torus& torus);
    Shapes(const Tube& tube);
    Shapes(const Wedge& wedge);
    Shapes(const Rock& rock);
    Shapes(const Disc& disc);
    Shapes(const SoftDisc& disc);
    Shapes(const Prism& prism);
    Shapes(const Lathe& lathe);
    Shapes(const Rod& rod);
    Shapes(const Eyes& eyes);
    // NOLINTEND(google-explicit-constructor)

    Shapes& operator+=(const Shapes& more);
};

/// Scaled and turned about the origin, then moved.
struct Spot {
    Vec3 at{};
    Extent size;
    Vec3 turn{};
};

Shapes Placed(const Spot& spot, Shapes shape);
/// Its mirror image, with x the other way.
Shapes Flipped(Shapes shape);
/// Itself and its mirror image.
Shapes Mirrored(const Shapes& shape);
/// That many copies, evenly round the y axis.
Shapes Around(int count, const Shapes& shape);

/// Shows its own colour, out of the light and shade: fire, magic, lamps.
Shapes Glowing(Shapes shape, float amount = 1);
/// Round shading instead of facets. It is also cheaper to draw.
Shapes Smooth(Shapes shape);
/// Each form fades into that colour towards its lowest point.
Shapes Shaded(Colour bottom, Shapes shape);
/// Each facet a little lighter or darker: leaves, stone.
Shapes Mottled(Shapes shape, float amount = 0.05F);

}  // namespace Content
