/*
 * Turns one particle pose into coloured quads and adds them to a list. The look decides the style
 * and which strokes of a brush are used: flat looks first choose a plane, while sparks and solids
 * place their own corners. The faces of the solids are built once, around the origin, and are then
 * turned, scaled, culled and shaded for each particle.
 */
#include "engine/animation/ParticlePainter.h"

#include <array>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Keeps flat particles clear of the ground that they are placed on.
constexpr float GroundLift = 0.15F;

/// A face of a solid of width 1. A triangle repeats its last corner.
struct Face {
    std::array<Vec3, 4> corners;
    // Of unit length and pointing out of the solid, which both the culling and the shading in
    // Solid rely on.
    Vec3 normal;
};

/// For a solid that is convex about the origin.
Face FaceOf(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The first three corners must differ and not lie on one line, or there is no normal; only the
    // fourth may repeat. Their winding does not matter, as a normal that points towards the origin
    // is flipped.
    const Vec3 normal = Normalised(Cross(b - a, c - a));
    return {{a, b, c, d}, Dot(normal, a) < 0 ? -normal : normal};
}

/// A ring of a solid of revolution about the y axis.
struct Hoop {
    float radius;
    float height;
};

Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

template <int Steps>
std::array<Vec2, Steps + 1> Circle() {
    // One point more than there are steps: the last closes the circle, so a loop over neighbouring
    // pairs needs no wrap-around.
    std::array<Vec2, Steps + 1> points{};
    for (int step = 0; step <= Steps; ++step) points[step] = OnCircle(step, Steps);
    return points;
}

/// The first and last hoops are points.
std::vector<Face> Revolved(int sides, std::vector<Hoop> hoops) {
    const auto corner = [sides](Hoop hoop, int side) {
        const Vec2 flat = OnCircle(side, sides) * hoop.radius;
        return Vec3{flat.x, hoop.height, flat.y};
    };
    std::vector<Face> faces;
    for (std::size_t i = 1; i < hoops.size(); ++i) {
        // The first hoop is a point, so starting a face there would give two equal corners and no
        // normal. The swap puts the first two corners on the wide hoop; at the last hoop the order
        // is already right.
        const auto [wide, other] = i == 1 ? std::pair(hoops[1], hoops[0]) : std::pair(hoops[i - 1], hoops[i]);
        for (int side = 0; side < sides; ++side) {
            // Three hoops with 4 sides make 2 bands of 4 faces, 8 in all. At a pointed end the
            // last two corners coincide and the face is a triangle.
            faces.push_back(
                FaceOf(corner(wide, side), corner(wide, side + 1), corner(other, side + 1), corner(other, side)));
        }
    }
    return faces;
}

std::vector<Face> Box() {
    const std::array axes{Axis::Right, Axis::Up, Axis::Forward};
    std::vector<Face> faces;
    for (int i = 0; i < 6; ++i) {
        // The first three faces lie on the positive sides and the rest opposite. For i = 4 the
        // centre is half a unit down, and the face spans the forward and right axes.
        const Vec3 centre = axes[i % 3] * (i < 3 ? 0.5F : -0.5F);
        const Vec3 u = axes[(i + 1) % 3] * 0.5F;
        const Vec3 v = axes[(i + 2) % 3] * 0.5F;
        faces.push_back(FaceOf(centre - u - v, centre + u - v, centre + u + v, centre - u + v));
    }
    return faces;
}

const std::vector<Face> CubeFaces = Box();
// A width of 1 goes with a length of 1.9, so a shard of size 2 is 3.8 long.
const std::vector<Face> ShardFaces = Revolved(4, {{0, -0.7F}, {0.5F, -0.1F}, {0, 1.2F}});
const std::vector<Face> BallFaces = Revolved(6, {{0, -0.5F}, {0.48F, -0.23F}, {0.48F, 0.23F}, {0, 0.5F}});
const std::vector<Face> PaperFaces = [] {
    // Two faces share these corners with opposite normals. Solid skips the one that is turned
    // away, so the paper shows from both sides but is drawn at most once.
    const std::array<Vec3, 4> corners{{{-0.5F, -0.3F, 0}, {0.5F, -0.3F, 0}, {0.5F, 0.3F, 0}, {-0.5F, 0.3F, 0}}};
    return std::vector<Face>{{corners, Axis::Forward}, {corners, -Axis::Forward}};
}();
const auto RingRim = Circle<32>();

// Keeps references to all that it is given, so it must not outlive the call that makes it. Facing
// or Level has to come before Spot, Star or Ring: until then the centre and both axes are zero and
// every corner would fall on the world's origin.
class Brush {
public:
    Brush(const ParticlePose& particle, const ParticleEye& eye, const QuadStyle& style, QuadList& quads)
        : m_particle(particle), m_eye(eye), m_style(style), m_quads(quads), m_colour(Colour32::From(particle.colour)) {}

    /// Turns the brush to the camera. It also comes forward by its radius, so as not to cut into what it is on.
    Brush& Facing() { return Spread(m_particle.position - m_eye.forward * Radius(), m_eye.right, m_eye.up); }
    // Uses the world's axes, so a tilted emitter does not tilt the particle.
    Brush& Level() { return Spread(m_particle.position + Axis::Up * GroundLift, Axis::Right, Axis::Forward); }

    void Spot() const {
        // Texture rows run downwards: the corners at y = 1 take the coordinate 0.
        Add({{{At({-1, -1}), {0, 1}, m_colour},
              {At({1, -1}), {1, 1}, m_colour},
              {At({1, 1}), {1, 0}, m_colour},
              {At({-1, 1}), {0, 0}, m_colour}}});
    }

    void Star() const {
        constexpr float Waist = 0.22F;
        // Each quad is one point of the star: the tip, a waist corner, the centre and the other
        // waist corner. A smaller waist makes thinner points.
        Fill({At({-1, 0}), At({-Waist, -Waist}), At({0, 0}), At({-Waist, Waist})}, m_colour);
        Fill({At({1, 0}), At({Waist, Waist}), At({0, 0}), At({Waist, -Waist})}, m_colour);
        Fill({At({0, -1}), At({Waist, -Waist}), At({0, 0}), At({-Waist, -Waist})}, m_colour);
        Fill({At({0, 1}), At({-Waist, Waist}), At({0, 0}), At({Waist, Waist})}, m_colour);
    }

    /// Firm at the rim and fading inwards, like a shock wave.
    void Ring() const {
        constexpr float Inner = 0.72F;
        // The same colour with no alpha, so that the ring fades without changing hue.
        const Colour32 faint = Colour32::From(m_particle.colour.WithAlpha(0));
        for (std::size_t i = 1; i < RingRim.size(); ++i) {
            Add({{{At(RingRim[i - 1]), {}, m_colour},
                  {At(RingRim[i]), {}, m_colour},
                  {At(RingRim[i] * Inner), {}, faint},
                  {At(RingRim[i - 1] * Inner), {}, faint}}});
        }
    }

    /// A kite with its head at the particle.
    void Spark() const {
        const Vec3 across = Normalised(Cross(m_particle.streak, m_eye.forward));
        // The cross product vanishes for a particle that is at rest or moves straight along the
        // view; the eye's right then gives the kite a width.
        const Vec3 side = (SqrLength(across) > 0 ? across : m_eye.right) * Radius();
        // Points along the streak as the eye sees it, with the length of the radius. For size 1
        // and a streak of 2 across the view, the head is 0.5 ahead and the tail 2.5 behind.
        const Vec3 ahead = Cross(m_eye.forward, side);
        const Vec3 at = m_particle.position;
        Fill({at + ahead, at + side, at - ahead - m_particle.streak, at - side}, m_colour);
    }

    void Solid(std::span<const Face> faces) const {
        const Quat turn = AngleAxis(m_particle.angle, m_particle.spinAxis);
        // The light comes from above, from the left and from the eye's side. It turns with the
        // eye, so the shading looks alike from every direction.
        const Vec3 toLight = Normalised(m_eye.up - m_eye.right * 0.5F - m_eye.forward);
        for (const Face& face : faces) {
            const Vec3 normal = turn * face.normal;
            // Drops faces that are turned away or edge-on. Seen along the view, the faces left of
            // a convex solid do not cover each other, so their order does not matter.
            if (Dot(normal, m_eye.forward) >= 0) continue;
            std::array<Vec3, 4> corners = face.corners;
            for (Vec3& corner : corners) corner = m_particle.position + turn * corner * m_particle.size;
            // A face square to the light gets 1.08 and one edge-on to it 0.8. The alpha is put
            // back below, so that shading does not make a face more transparent.
            const float light = 0.8F + 0.28F * Dot(normal, toLight);
            Fill(corners, Colour32::From((m_particle.colour * light).WithAlpha(m_particle.colour.a)));
        }
    }

private:
    float Radius() const { return m_particle.size / 2; }
    Vec3 At(Vec2 point) const { return m_centre + m_x * point.x + m_y * point.y; }

    Brush& Spread(Vec3 centre, Vec3 x, Vec3 y) {
        // Turns both axes by the angle and scales them to the radius, so points from -1 to 1 span
        // the particle's full size. At 90 degrees x becomes the old y, and y the old x reversed.
        const float cos = std::cos(Radians(m_particle.angle)) * Radius();
        const float sin = std::sin(Radians(m_particle.angle)) * Radius();
        m_centre = centre;
        m_x = x * cos + y * sin;
        m_y = y * cos - x * sin;
        return *this;
    }

    void Add(const Quad& quad) const { m_quads.Add(m_style, quad); }
    // Leaves the texture coordinates empty, which suits the plain style as it has no texture.
    void Fill(const std::array<Vec3, 4>& at, Colour32 colour) const {
        Add({{{at[0], {}, colour}, {at[1], {}, colour}, {at[2], {}, colour}, {at[3], {}, colour}}});
    }

    const ParticlePose& m_particle;
    const ParticleEye& m_eye;
    const QuadStyle& m_style;
    QuadList& m_quads;
    Colour32 m_colour;
    Vec3 m_centre{};
    Vec3 m_x{};
    Vec3 m_y{};
};

}  // namespace

QuadStyle EffectStyle(bool additive, EffectFill fill) {
    constexpr int Fills = 3;
    // Indexed by the fill's number, so the order must match EffectFill, and the count must grow
    // with it.
    const std::array<const Texture*, Fills> textures{&SoftSpotTexture(), &FirmDiscTexture(), nullptr};
    const int kind = static_cast<int>(fill);
    // The covering styles get orders 1 to 3 and the additive ones 4 to 6, so light is added on top
    // of whatever covers.
    return {.texture = textures[kind],
            .blend = additive ? Blend::Additive : Blend::Alpha,
            .order = 1 + kind + (additive ? Fills : 0)};
}

void PaintParticle(const ParticleDefinition& definition, const ParticlePose& particle, const ParticleEye& eye,
                   QuadList& quads) {
    const ParticleLook look = definition.look;
    const bool soft = look == ParticleLook::Glow || look == ParticleLook::Patch;
    const EffectFill fill = soft                         ? EffectFill::SoftSpot
                            : look == ParticleLook::Puff ? EffectFill::FirmDisc
                                                         : EffectFill::Plain;
    const QuadStyle style = EffectStyle(definition.additive, fill);
    Brush brush(particle, eye, style, quads);
    switch (look) {
        case ParticleLook::Glow:
        case ParticleLook::Puff: return brush.Facing().Spot();
        case ParticleLook::Star: return brush.Facing().Star();
        case ParticleLook::Spark: return brush.Spark();
        // Without a ground there is nothing to lie on, and seen from the side a level ring would
        // be a mere line.
        case ParticleLook::Ring: return (eye.hasGround ? brush.Level() : brush.Facing()).Ring();
        case ParticleLook::Patch: return (eye.hasGround ? brush.Level() : brush.Facing()).Spot();
        case ParticleLook::Cube: return brush.Solid(CubeFaces);
        case ParticleLook::Shard: return brush.Solid(ShardFaces);
        case ParticleLook::Ball: return brush.Solid(BallFaces);
        case ParticleLook::Paper: return brush.Solid(PaperFaces);
    }
}

}  // namespace Engine
