/*
 * Checks what a draw list gathers from the scene before any pixel is drawn: which meshes go to
 * which camera, with what tint and detail, and in what order quads come. Tests set up objects,
 * call Collect and inspect the pass it returns, or the list's screen quads. Objects are told apart
 * by their x position.
 */
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Adds one quad, known by its x, to the world and to the screen.
struct Marker : Drawable {
    // The id is stored as the x of the first vertex, where Ids reads it back after sorting.
    Marker(float id, int rank) : quad{{{{id, 0, 0}}}}, order(rank) {}

    void DrawInWorld(WorldPass& pass) override { pass.quads.Add({.order = order}, quad); }
    void DrawOnScreen(QuadList& screen) override { screen.Add({}, quad); }
    std::optional<int> ScreenOrder() const override { return order; }

    Quad quad;
    int order;
};

class DrawListTest : public EngineTest {
protected:
    MeshRenderer& AddBox(float x) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition({x, 0, 0});
        return object.Add<MeshRenderer>(box);
    }

    // Gathers the scene anew on each call, so a change shows only after the next Collect. Asking
    // for a pass that does not exist throws.
    WorldPass& Collect(std::size_t pass = 0) {
        list.CollectScene();
        return list.passes.at(pass);
    }

    static std::vector<float> Ids(const QuadList& quads) {
        std::vector<float> ids;
        for (const Quad& quad : quads.Quads()) ids.push_back(quad[0].position.x);
        return ids;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SharedMesh box = MeshBuilder().Add(Solids::Box()).Build();
    DrawList list;
};

TEST_F(DrawListTest, EachCameraGetsWhatIsRunningOnItsLayers) {
    // Of the five boxes, 1 is disabled, 2 is destroyed and 5 is fully transparent, so none of them
    // may appear. Box 3 is left for the base camera and box 4, on layer 5, for the overlay.
    AddBox(1).SetEnabled(false);
    MeshRenderer& destroyed = AddBox(2);
    AddBox(3);
    AddBox(4).Object().SetLayer(5);
    AddBox(5).tint.a = 0;
    destroyed.Object().DestroyNow();

    auto& overlay = SceneObject::Create("Overlay").Add<Camera>();
    overlay.role = CameraRole::Overlay;
    overlay.cullingMask = Layers::Mask(5);
    // As exact opposites the two masks share no layer, so a box can appear in one pass only.
    camera.cullingMask = ~overlay.cullingMask;
    camera.stack = {overlay};

    for (const std::size_t pass : {0, 1}) {
        ASSERT_EQ(Collect(pass).meshes.size(), 1U);
        EXPECT_EQ(Collect(pass).meshes[0].pose.position.x, pass == 0 ? 3 : 4);
    }
    overlay.Object().SetActive(false);
    Collect();
    EXPECT_EQ(list.passes.size(), 1U);
}

TEST_F(DrawListTest, TheColourPropertyTintsAndFadesAnOpaqueMesh) {
    MeshRenderer& renderer = AddBox(0);
    renderer.tint = {0.5F, 1, 1, 1};
    renderer.properties.SetColour(MaterialProperties::IdOf("_Color"), {1, 0, 1, 0.5F});
    const MeshInstance instance = Collect().meshes.at(0);
    // Tint and property multiply channel by channel: 0.5 * 1, 1 * 0, 1 * 1 and 1 * 0.5. The alpha
    // below 1 is what turns the opaque material into a blended one.
    EXPECT_EQ(instance.tint, (Colour{0.5F, 0, 1, 0.5F}));
    EXPECT_EQ(instance.material.blend, Blend::Alpha);
}

TEST_F(DrawListTest, AThingThatLooksSmallShowsItsDistantMeshButNotInAPicture) {
    const SharedMesh coarse = MeshBuilder().Add(Solids::Box()).Build();
    struct Case {
        Vec3 at;
        Vec3 scale;
        bool distant;
    };
    // The camera is at the origin and looks along z; a unit box a hundred units ahead is a few pixels across.
    for (const auto& [at, scale, distant] : std::vector<Case>{{{0, 0, 100}, {1, 1, 1}, true},
                                                              {{0, 0, 100}, {-200, 200, 200}, false},
                                                              {{0, 0, 2}, {1, 1, 1}, false},
                                                              {{0, 0, -100}, {1, 1, 1}, false}}) {
        SCOPED_TRACE(at.z);
        MeshRenderer& renderer = AddBox(0);
        renderer.distantMesh = coarse;
        renderer.Object().SetPosition(at);
        renderer.Object().SetLocalScale(scale);
        EXPECT_EQ(Collect().meshes.at(0).mesh, distant ? coarse.get() : box.get());
        // Each box goes before the next is made, so that the first mesh in the list is the one
        // under test.
        renderer.Object().DestroyNow();
    }

    const SharedMesh fine = box;
    const Template far{"Far", [&](SceneObject& root) {
                           root.SetPosition({0, 0, 100});
                           root.Add<MeshRenderer>(fine).distantMesh = coarse;
                       }};
    // The same distance of 100 would call for the coarse mesh in the scene, but a picture takes
    // the fine one even at 8 x 8 pixels.
    list.CollectPicture({.subject = far, .size = {8, 8}, .turn = {}});
    EXPECT_EQ(list.passes.at(0).meshes.at(0).mesh, fine.get());
}

TEST_F(DrawListTest, QuadsGoByOrderAndMergeIntoBatches) {
    SceneObject& object = SceneObject::Create("Markers");
    Marker& oldest = object.Add<Marker>(1, 5);
    object.Add<Marker>(2, -1);
    object.Add<Marker>(3, 5);
    // Order -1 comes first, and the two with order 5 keep the order in which they were added.
    // Those two share a batch, which makes two batches for three quads.
    EXPECT_EQ(Ids(Collect().quads), (std::vector<float>{2, 1, 3}));
    EXPECT_EQ(Collect().quads.Batches().size(), 2U);

    // Enabling it again must not send the oldest marker behind its equal, marker 3.
    oldest.SetEnabled(false);
    oldest.SetEnabled(true);
    Collect();
    EXPECT_EQ(Ids(list.screen), (std::vector<float>{2, 1, 3}));
}

TEST_F(DrawListTest, AFlyersShadowLiesOnTheGroundBelowItOrNowhere) {
    SceneObject& ground = SceneObject::Create("Ground");
    // A height of 2 around y = 2 puts the top at 3, and a width of 10 ends the ground at x = 5, so
    // a flyer at 8 has nothing beneath it.
    ground.SetLocalPose({.position = {0, 2, 0}, .scale = {10, 2, 10}});
    ground.Add<BoxCollider>();
    SceneObject& flyer = SceneObject::Create("Flyer");
    flyer.Add<BlobShadow>().ground = Layers::All;

    flyer.SetPosition({0, 15, 0});
    ASSERT_EQ(Collect().quads.Quads().size(), 1U);
    EXPECT_NEAR(Collect().quads.Quads()[0][0].position.y, 3, 0.2F);
    flyer.SetPosition({8, 15, 0});
    EXPECT_TRUE(Collect().quads.Quads().empty());
}

TEST_F(DrawListTest, DebugLinesLastTheirTime) {
    // With no duration given a line is gone after one step, while the other, given 1 second,
    // outlasts the step but not the 1.1 seconds that follow.
    DebugLines::Draw({0, 0, 5}, {1, 0, 5});
    DebugLines::Draw({0, 1, 5}, {1, 1, 5}, Colours::White, 1);
    EXPECT_EQ(Collect().quads.Quads().size(), 2U);
    Step();
    EXPECT_EQ(DebugLines::Count(), 1);
    Run(1.1F);
    EXPECT_EQ(DebugLines::Count(), 0);
}

}  // namespace
