/*
 * Turns solids into triangles with normals and colours, and gathers them in one vertex and one
 * index list until `Build` hands both to a mesh. Each solid is first moved to its place, and its
 * normals and point colours are worked out there. Its faces are then cut into triangles, whose
 * corners share a vertex where nothing visible differs.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// The cosine of the sharpest edge that smooth shading crosses: 75 degrees, so a cylinder keeps its rims.
constexpr float CreaseCosine = 0.26F;

/// The normals of a solid's corners.
class Normals {
public:
    // Sums the cross products of a fan of triangles from the first corner, which gives a vector
    // along the face's normal even if some of the corners lie in a line. A face without area gets
    // the up axis, so nothing is divided by zero.
    Normals(const Solid& solid, bool smooth) : m_facesAt(solid.points.size()) {
        for (const Solid::Face& face : solid.faces) {
            Vec3 area{};
            const Vec3 start = solid.points[face[0]];
            for (std::size_t i = 2; i < face.size(); ++i) {
                area += Cross(solid.points[face[i - 1]] - start, solid.points[face[i]] - start);
            }
            // Not `Normalised`, which would take the face of a small detail for none.
            m_ofFace.push_back(SqrLength(area) > 0 ? area / Length(area) : Axis::Up);
            if (!smooth) continue;
            for (const std::uint32_t point : face) m_facesAt[point].push_back(m_ofFace.back());
        }
    }

    // With smooth shading this averages the faces at the point that lie within the crease angle of
    // this one, each counting equally whatever its size. With flat shading the list is empty, the
    // sum stays zero and the face's own normal is used.
    Vec3 At(std::size_t face, std::uint32_t point) const {
        Vec3 sum{};
        for (const Vec3 other : m_facesAt[point]) {
            if (Dot(other, m_ofFace[face]) > CreaseCosine) sum += other;
        }
        return sum == Vec3{} ? m_ofFace[face] : Normalised(sum);
    }

private:
    std::vector<Vec3> m_ofFace;
    std::vector<std::vector<Vec3>> m_facesAt;  ///< Left empty for flat shading.
};

std::vector<Colour> PointColours(const Solid& solid, const Paint& paint) {
    const auto [lowest, highest] =
        std::minmax_element(solid.points.begin(), solid.points.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < solid.points.size(); ++i) {
        Colour colour = paint.colour;
        // A level solid has no height to fade over, and would divide by zero. Otherwise, with
        // heights from 0 to 2, a point at 0.5 lies a quarter of the way from `bottom` to `colour`.
        if (paint.bottom && highest->y > lowest->y) {
            colour = Lerp(*paint.bottom, colour, (solid.points[i].y - lowest->y) / (highest->y - lowest->y));
        }
        if (!solid.opacities.empty()) colour.a *= solid.opacities[i];
        colours.push_back(colour);
    }
    return colours;
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const Solid& solid, const Pose& pose, const Paint& paint) {
    // The solid is moved before it is painted, so the fade follows its final upright direction and
    // not its own y axis.
    const Solid placed = solid.Moved(Affine{}.Then(pose));
    const Normals normals(placed, paint.smooth);
    const std::vector<Colour> colours = PointColours(placed, paint);
    const std::size_t firstVertex = m_vertices.size();

    std::vector<std::uint32_t> corners;
    for (std::size_t face = 0; face < placed.faces.size(); ++face) {
        const float brightness = 1 + m_mottling.Range(-paint.mottle, paint.mottle);
        corners.clear();
        for (const std::uint32_t point : placed.faces[face]) {
            // Takes the alpha from the unmottled colour, so mottling never changes how see-through
            // a face is.
            const Colour32 colour = Colour32::From((colours[point] * brightness).WithAlpha(colours[point].a));
            corners.push_back(
                AddVertex({placed.points[point], normals.At(face, point), colour, paint.glow}, firstVertex));
        }
        // Cuts the face into a fan, which needs it to be convex: corners 0, 1, 2, 3 give (0, 1, 2)
        // and (0, 2, 3).
        for (std::size_t i = 2; i < corners.size(); ++i) {
            m_indices.insert(m_indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
    return *this;
}

// Glow is not compared, as `first` limits the search to one solid, whose vertices all have the
// same glow.
std::uint32_t MeshBuilder::AddVertex(const MeshVertex& vertex, std::size_t first) {
    for (std::size_t i = m_vertices.size(); i-- > first;) {
        const MeshVertex& other = m_vertices[i];
        if (other.position == vertex.position && other.colour == vertex.colour &&
            Dot(other.normal, vertex.normal) > 0.9999F) {
            return static_cast<std::uint32_t>(i);
        }
    }
    m_vertices.push_back(vertex);
    return static_cast<std::uint32_t>(m_vertices.size() - 1);
}

SharedMesh MeshBuilder::Build() {
    m_vertices.shrink_to_fit();
    m_indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(m_vertices, {}), std::exchange(m_indices, {}));
}

}  // namespace Engine
