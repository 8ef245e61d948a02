/*
 * Builds meshes from shape descriptions and checks which of them are shared and where they lie.
 * One test asks for the same list of shapes twice and compares the mesh handles, the other
 * compares the bounds of turned, mirrored and placed shapes with bounds worked out by hand.
 */
#include <set>

#include "content/kit/Model.h"
#include "support/EngineTest.h"

using namespace Content;
using namespace Engine;

namespace {

using ModelTest = EngineTest;

TEST_F(ModelTest, EqualShapesShareAMeshAndAnyDifferenceMakesAnother) {
    const auto variants = [] {
        std::set<SharedMesh> meshes;
        for (const Shapes& shape :
             std::vector<Shapes>{Box{}, Box{.at = {0, 1, 0}}, Box{.size = 2}, Box{.turn = {0, 10, 0}},
                                 Box{.colour = Palette::Red}, Box{.bevel = 0.1F}, Glowing(Box{}), Smooth(Box{}),
                                 Mottled(Box{}), Shaded(Palette::Red, Box{}), Sphere{}, Sphere{.sides = 5}, Dome{},
                                 Prism{.outline = StarOutline(5)}, Prism{.outline = StarOutline(5, 0.3F)}}) {
            // The insertion fails if an earlier shape already gave this mesh, which would mean
            // that the difference between the two was overlooked.
            EXPECT_TRUE(meshes.insert(MeshOf(shape)).second) << "variant " << meshes.size();
        }
        return meshes;
    };
    const auto first = variants();
    // The second call describes every shape afresh, so equal sets show that meshes are found by
    // content. The first set holds its meshes meanwhile.
    EXPECT_EQ(variants(), first);
}

TEST_F(ModelTest, FormsLandWhereTheyAreDescribed) {
    // In the first case a quarter turn about y swaps the sizes along x and z: half sizes of 3, 2
    // and 1 round (1, 2, 3) give -2 to 4, 0 to 4 and 2 to 4. In the last, the inner box is turned
    // to 2 along x and then stretched by 4, which gives -4 to 4. Round forms have 60 sides, so
    // that a facet at radius 1 falls short by about 0.0014 at most, well within the tolerance.
    const struct {
        Shapes shape;
        Bounds bounds;
    } cases[] = {
        {Box{.at = {1, 2, 3}, .size = {2, 4, 6}, .turn = {0, 90, 0}, .bevel = 0.5F}, {{-2, 0, 2}, {4, 4, 4}}},
        {Capsule{.size = {2, 6, 2}, .sides = 60}, {{-1, -3, -1}, {1, 3, 1}}},
        {Rod{.from = {1, 0, 0}, .to = {5, 0, 0}, .width = 2, .sides = 60}, {{1, -1, -1}, {5, 1, 1}}},
        {Mirrored(Box{.at = {2, 0, 1}}), {{-2.5F, -0.5F, 0.5F}, {2.5F, 0.5F, 1.5F}}},
        {Placed({.at = {0, 1, 0}, .size = {4, 1, 1}}, Box{.size = {1, 1, 2}, .turn = {0, 90, 0}}),
         {{-4, 0.5F, -0.5F}, {4, 1.5F, 0.5F}}},
    };
    for (const auto& [shape, bounds] : cases) {
        EXPECT_TRUE(Near(MeshOf(shape)->LocalBounds().min, bounds.min, 0.01F));
        EXPECT_TRUE(Near(MeshOf(shape)->LocalBounds().max, bounds.max, 0.01F));
    }
}

}  // namespace
