#pragma once

#include <vector>

#include "content/kit/Shapes.h"
#include "content/maps/MapLayout.h"
#include "content/maps/Outline.h"

namespace Content {

/// Gathers what never moves on a map into one mesh, and paints the sun's shadows onto its ground.
class Diorama {
public:
    /// Ground that lies `lift` above that of a cell and follows its slope.
    struct Patch {
        MapCell cell;
        Outline outline;
        float lift = 0;
        Colour colour;

        Vec3 PointAt(Vec2 point) const { return {point.x, cell.HeightAt(point) + lift, point.y}; }
    };

    /// Patches that overlap must be more than this apart, to leave room for the shadows between them.
    static constexpr float ShadowLift = 0.03F;

    /// It takes shadows. `AddWater` shows its colour as it is, and takes none.
    void AddGround(Patch patch);
    void AddWater(const Patch& patch) { AddPatch(patch, 1); }
    /// The face under the edge from `left` to `right`, as seen from outside, down to `bottomY`.
    void AddWall(Vec3 left, Vec3 right, float bottomY, Colour top, Colour bottom);
    /// A model and, unless it is low, its shadow.
    void AddProp(const Shapes& shape, const Engine::Pose& pose);
    /// The shadow of the convex body around the points.
    void AddShadowOf(std::vector<Vec3> body) { m_casters.push_back(std::move(body)); }

    Engine::SharedMesh Build();

private:
    void AddFace(std::vector<Engine::MeshVertex> corners);
    void AddPatch(const Patch& patch, float glow);
    void CastShadow(const std::vector<Vec3>& body);

    std::vector<Engine::MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Patch> m_ground;
    std::vector<std::vector<Vec3>> m_casters;
};

}  // namespace Content
