/*
 * Checks ready-made solids by measuring the meshes built from them. Volume adds up signed volumes
 * and, in the same pass, compares the winding of each triangle with the stored normal of its first
 * corner, so one number and one check cover both size and facing. The other tests count the
 * vertices that smoothing shares and see bad input throw.
 */
#include "engine/render/MeshBuilder.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Right only for a closed mesh whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    const auto indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[indices[i + n]]; };
        // The dot product over 6 is the signed volume of the tetrahedron from this triangle to the
        // origin. What lies outside the solid is counted with both signs and cancels, so the
        // origin need not be inside.
        const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(Dot(Normalised(front), corner(0).normal), 0.999F);
        volume += Dot(corner(0).position, front) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Solid solid;
        float volume;
    } cases[] = {
        {"box", Solids::Box(), 1},
        {"bevelled box", Solids::BevelledBox({1, 1, 1}, 0.2F), 0.8027F},
        {"wedge", Solids::Wedge(), 0.5F},
        {"concave extrusion", Solids::Extrusion(clockwiseL), 3},
        {"sphere", Solids::Sphere(40), Pi / 6},
        {"dome", Solids::Dome(40), Pi / 6},
        {"cylinder", Solids::Frustum(1, 40), Pi / 4},
        {"cone", Solids::Frustum(0, 40), Pi / 12},
        {"capsule", Solids::Capsule(2, 40), Pi / 4 + Pi / 6},
        {"gem", Solids::Gem(0.7F, 4), 1.0F / 6},
        {"tube", Solids::Tube(0.5F, 40), Pi * 3 / 16},
        {"torus", Solids::Torus(0.5F, 40), 0.1875F * 2 * Pi * 0.375F},
    };
    // The scale's product is -2 * 1 * 3 = -6: volumes grow sixfold, and the mirroring would turn
    // the faces inwards if the winding were not reversed.
    const Pose pose{{3, -2, 5}, FromEuler({20, 30, 40}), {-2, 1, 3}};
    for (const auto& [name, solid, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(*MeshBuilder().Add(solid, pose).Build()), volume * 6, volume * 6 * 0.015F);
    }
}

TEST(MeshBuilderTest, SmoothShadingRoundsACylindersSideButKeepsItsRims) {
    const SharedMesh mesh = MeshBuilder().Add(Solids::Frustum(1, 8), {}, {.smooth = true}).Build();
    // Smoothing leaves the side 2 * 8 shared vertices. The caps keep 9 each of their own, because
    // a rim vertex needs a second normal.
    EXPECT_EQ(mesh->Vertices().size(), 2 * 8 + 2 * 9U);
    for (const MeshVertex& vertex : mesh->Vertices()) {
        const Vec3 outwards = Normalised(vertex.position * Vec3{1, 0, 1});
        EXPECT_TRUE(Near(vertex.normal, outwards) || Near(vertex.normal, Axis::Up * vertex.position.y * 2.0F));
    }
}

TEST(MeshBuilderTest, RefusesWhatCannotBeAMesh) {
    // Index 2 is out of range for two vertices.
    EXPECT_THROW(Mesh({{}, {}}, {0, 1, 2}), std::invalid_argument);
    EXPECT_THROW(Solids::Sphere(2), std::invalid_argument);
}

}  // namespace
