/*
 * Checks geometry, text, sorting, UI and mesh helpers against values that can be worked out by
 * hand. The fixture builds small scenes for them: a canvas whose units are half a pixel, square
 * panels on it, and unit cubes placed by a pose. Helpers that report trouble through the error log
 * are tested together with TakeErrors(), so that a special return value can be told from a normal
 * one.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "orra/common/BezierMath.h"
#include "orra/common/Format.h"
#include "orra/common/MeshExtend.h"
#include "orra/common/MeshTool.h"
#include "orra/common/Sorter.h"
#include "orra/common/TagLayer.h"
#include "orra/common/Tools.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Orra::Common;
using testing::ElementsAre;

namespace {

class ToolsTest : public EngineTest {
protected:
    /// 1080 x 1920 units on a screen of 540 x 960.
    static Canvas& NewCanvas() {
        SceneObject& object = SceneObject::Create("Canvas");
        Canvas& canvas = object.Add<Canvas>();
        object.Add<CanvasScaler>();
        object.Add<Raycaster>();
        return canvas;
    }

    static SceneObject& AddPanel(SceneObject& parent, Vec2 position) {
        Image& image = parent.AddChild("Panel").Add<Image>();
        image.Rectangle().Place(Anchor::Centre, position, {200, 200});
        return image.Object();
    }

    static SceneObject& ShowCube(SceneObject& object, const Pose& pose) {
        // The pose is local, so under a parent the cube moves with it.
        object.SetLocalPose(pose);
        return object.Add<MeshRenderer>(MeshBuilder().Add(Solids::Box()).Build()).Object();
    }
};

TEST_F(ToolsTest, AHandlerIsOnItsButtonOnceHoweverOftenItIsAdded) {
    struct Counter {
        void Click() { ++clicks; }
        int clicks = 0;
    } counter;
    SceneObject& panel = AddPanel(NewCanvas().Object(), {});
    // Bind makes a new value each time, so handlers are matched by method and object and not by
    // identity.
    for (int i = 0; i < 3; ++i) Tools::AddButtonEvent(panel, Bind<&Counter::Click>(&counter));
    // A missing panel is accepted and changes nothing.
    Tools::AddButtonEvent(nullptr, Bind<&Counter::Click>(&counter));
    Tap({270, 480});
    EXPECT_EQ(counter.clicks, 1);

    Tools::RemoveButtonEvent(panel, Bind<&Counter::Click>(&counter));
    Tap({270, 480});
    EXPECT_EQ(counter.clicks, 1);

    EXPECT_TRUE(Tools::IsPointerOverUIObject({270, 480}));
    EXPECT_FALSE(Tools::IsPointerOverUIObject({10, 10}));
    // Without a position the panel counts only when it is on the UI layer, whereas the call with a
    // position found it before.
    EXPECT_FALSE(Tools::IsPointerOverUIObject());
    Tools::ChangeLayer(*panel.Parent(), TagLayer::layer_UI());
    EXPECT_TRUE(Tools::IsPointerOverUIObject());
}

TEST_F(ToolsTest, PointsConvertBetweenWorldScreenAndNestedNodes) {
    Tools::WorldPosConvertToScreenPos({});
    // There is no camera yet, which is reported as one error.
    EXPECT_EQ(TakeErrors().size(), 1);

    const Canvas& canvas = NewCanvas();
    SceneObject& outer = AddPanel(canvas.Object(), {100, -200});
    // Scale and rotation of the nested panels make a conversion that merely adds up positions
    // fail.
    outer.SetLocalScale(Vec3(2));
    SceneObject& inner = AddPanel(outer, {30, 40});
    inner.SetLocalRotation(FromEuler({0, 0, 90}));
    SceneObject::Create("Camera").Add<Camera>();
    Step();

    // A point straight ahead of the camera lands in the middle of the 540 x 960 screen.
    EXPECT_TRUE(Near(Tools::WorldPosConvertToScreenPos({0, 0, 10}), {270, 480, 0}));
    EXPECT_TRUE(Near({Tools::UINodeConvertToScreenPosition(canvas, inner), 0}, inner.Position()));
    // Goes from the node to the screen and back, so the result must be the starting point.
    const Vec3 local{7, -3, 0};
    EXPECT_TRUE(
        Near({Tools::ScreenPositionConvertToUINode(canvas, inner.WorldPose().ToWorld(local), inner), 0}, local));

    // The ray runs from the panel's centre to a point in its own units. At 99 the point is still
    // inside the half width of 100, so no edge is crossed.
    EXPECT_FALSE(Tools::GetRayIntersectWithRectangle({99, 0, 0}, outer));
    EXPECT_TRUE(Near({Tools::GetRayIntersectWithRectangle({200, 0, 0}, outer).value(), 0}, {100, 0, 0}));
    // The lower edge at -100 is reached after a quarter of the way, hence x = -100 / 4 = -25.
    EXPECT_TRUE(Near({Tools::GetRayIntersectWithRectangle({-100, -400, 0}, outer).value(), 0}, {-25, -100, 0}));
}

TEST_F(ToolsTest, TheScaleFactorAndResolutionFollowTheScreen) {
    Screen::Current().width = 1080;
    const Canvas& canvas = NewCanvas();
    canvas.Object().Get<CanvasScaler>()->screenMatch = ScreenMatch::Expand;
    EXPECT_FLOAT_EQ(Tools::GetCanvasScaleFactor(canvas), 1);
    EXPECT_FLOAT_EQ(Tools::GetCanvasScaleFactor(canvas), 0.5F);
    Tools::SetResolution(true);
    // Both sides of the 1080 x 960 screen are divided by 3.
    EXPECT_EQ(Screen::Current().requestedSize, Vec2i(360, 320));
}

TEST_F(ToolsTest, Geometry) {
    // Solves height + speed x t + gravity x t x t / 2 = 0 for the earliest time that is not past:
    // 9.8 t - 4.9 t x t is 0 again at t = 2.
    EXPECT_FLOAT_EQ(Tools::CalculateLandingTime(-9.8F, 0, 9.8F), 2);
    EXPECT_FLOAT_EQ(Tools::CalculateLandingTime(-2, -2, 3), 1);    // Up through the ground at 1, down at 2.
    EXPECT_FLOAT_EQ(Tools::CalculateLandingTime(-2, -2, -3), -1);  // Both are in the past.
    EXPECT_TRUE(TakeErrors().empty());
    // The equation -2 - t x t = 0 has no solution. The result is -1 as above, and the logged error
    // tells the two cases apart.
    EXPECT_FLOAT_EQ(Tools::CalculateLandingTime(-2, -2, 0), -1);
    EXPECT_EQ(TakeErrors().size(), 1);

    Vec3 target{350, 10, 190};
    Tools::FixRotationIn180({10, 350, 10}, target);
    // Each angle moves by a full turn until it is at most 180 from the reference: 350 becomes -10
    // near 10, and 10 becomes 370 near 350. 190 is exactly 180 from 10 and stays.
    EXPECT_TRUE(Near(target, {-10, 370, 190}));

    // A parameter beyond 1 is not clamped: at 2 the weights are 1, -4 and 4, so the curve runs on
    // past its end to (4, -8).
    EXPECT_TRUE(Near(BezierMath::Bezier_2({}, {1, 2, 0}, {2, 0, 0}, 2), {4, -8, 0}));
    EXPECT_TRUE(Near(BezierMath::Bezier_3({}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 0.25F), {1.25F, 4.5F, 0}));

    SceneObject& self = SceneObject::Create("Self");
    SceneObject& ahead = SceneObject::Create("Ahead");
    ahead.SetPosition({0, 0, 5});
    // The number is the angle to keep clear. Right is 90 degrees from the object ahead, enough for
    // 88, and the object itself is ignored in the list.
    EXPECT_TRUE(Near(Tools::GetNoObjDirection(self, {self, ahead}, 88), Axis::Right));
    // No direction can be 181 degrees away from anything, so forward is the fallback.
    EXPECT_TRUE(Near(Tools::GetNoObjDirection(self, {self, ahead}, 181), Axis::Forward));
}

TEST_F(ToolsTest, ASearchPrefersADirectChildAndThenGoesBranchByBranch) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& deep = root.AddChild("A").AddChild("B").AddChild("Hand");
    root.AddChild("C").AddChild("Hand");
    // The hand under A lies deeper than the one under C but wins, because A's whole branch is
    // searched first.
    EXPECT_EQ(Tools::FindChildRecursively(root, "Hand").Get(), &deep);
    SceneObject& direct = root.AddChild("Hand");
    // Added last, yet found first, as direct children are looked at before any branch.
    EXPECT_EQ(Tools::FindChildRecursively(root, "Hand").Get(), &direct);
    Tools::ClearChildrenImmediate(root);
    EXPECT_FALSE(Tools::FindChildRecursively(root, "Hand"));
}

TEST_F(ToolsTest, TimeAndNumberTexts) {
    // Fractions are cut off, not rounded. The full form drops whole days, so 180000 s, which is 2
    // days and 2 hours, reads 02h there.
    const std::vector<std::tuple<double, std::string, std::string, std::string>> durations{
        {0, "00h00m00s", "00m00s", "0s"},         {59.9, "00h00m59s", "00m59s", "59s"},
        {60, "00h01m00s", "01m00s", "1m"},        {61, "00h01m01s", "01m01s", "1m1s"},
        {3600, "01h00m00s", "01h00m", "1h"},      {7321, "02h02m01s", "02h02m", "2h2m"},
        {86400, "00h00m00s", "01day00h", "1day"}, {180000, "02h00m00s", "02days02h", "2days2h"}};
    for (const auto& [seconds, full, padded, brief] : durations) {
        EXPECT_EQ(Tools::SecondsToTimeFormat(seconds), full);
        EXPECT_EQ(Tools::SecondsToTimeFormatShort(seconds), padded);
        EXPECT_EQ(Tools::SecondsToTimeFormatShort2(seconds), brief);
    }
    EXPECT_EQ(Tools::SecondsToTimeFormatShort(59, true), "00:59");

    // Negative numbers are not shortened, however large; decimals appear only together with a
    // unit.
    const std::vector<std::pair<float, std::string>> numbers{{-5000.5F, " -5000 "}, {999.9F, " 999 "},
                                                             {1000, " 1.00 k"},     {2.5e6F, " 2.50 m"},
                                                             {1e12F, " 1.00 t"},    {1e27F, " 1.00 ae"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(Format::NumToKMB(number), text);
}

TEST_F(ToolsTest, TheSorterHeedsOnlyMinusOneAndOne) {
    const auto sortedWith = [](int less, int more) {
        std::vector<int> list{5, 1, 4, 1, 9, 2, 6};
        CommonLibrary::Sorter::DimidiateSort(list, [=](int a, int b) { return a < b ? less : (a > b ? more : 0); });
        return list;
    };
    EXPECT_THAT(sortedWith(-1, 1), ElementsAre(1, 1, 2, 4, 5, 6, 9));
    // A comparison that returns -2 or 2 is treated as a tie, the same as one that returns 0
    // throughout.
    EXPECT_EQ(sortedWith(-2, 2), sortedWith(0, 0));
    EXPECT_NE(sortedWith(-2, 2), sortedWith(-1, 1));
}

TEST_F(ToolsTest, MeshesAreMeasuredAtTheirScale) {
    SceneObject& object = SceneObject::Create("Crate");
    int errors = 0;
    // Without a mesh the area is -1 and the callback runs once.
    EXPECT_EQ(MeshExtend::GetArea(object, [&] { ++errors; }), -1);
    EXPECT_EQ(errors, 1);

    ShowCube(object, {.position = {9, 9, 9}, .scale = {2, 3, 4}});
    // A box of 2 x 3 x 4 has the area 2 x (6 + 8 + 12) = 52.
    EXPECT_NEAR(MeshExtend::GetArea(object), 52, 1e-3);
    EXPECT_NEAR(MeshExtend::GetVolume(object), 24, 1e-3);
}

TEST_F(ToolsTest, AColliderIsFittedAsIfTheTreeStoodAtTheOrigin) {
    SceneObject& root = SceneObject::Create("Cart");
    ShowCube(root.AddChild("Body"), {.position = {2, 0, 0}});
    ShowCube(root.AddChild("Load"), {.position = {6, 0, 0}}).SetActive(false);
    root.SetLocalPose({.position = {50, 0, 0}, .rotation = FromEuler({0, 90, 0})});

    // With true the inactive load is left out, so the body's unit cube remains.
    EXPECT_TRUE(Near(MeshTool::SpownCollider(root, true).Size(), {1, 1, 1}));
    MeshTool::SpownCollider(root);
    // In the cart's own space the cubes reach from 1.5 to 6.5, which gives the size 5 and the
    // centre 4. Measured in the turned pose, the long side would lie along z.
    EXPECT_TRUE(Near(root.Get<BoxCollider>()->size, {5, 1, 1}));
    EXPECT_TRUE(Near(root.Get<BoxCollider>()->centre, {4, 0, 0}));
    // The cart is back in its place afterwards: turned by 90 degrees, the body's offset of 2 along
    // x points to -z.
    EXPECT_TRUE(Near(root.Child(0).Position(), {50, 0, -2}));
}

TEST_F(ToolsTest, RandomPointsLieOverTheMeshAndAHopelessSearchEnds) {
    SceneObject& diamond =
        ShowCube(SceneObject::Create("Floor"), {.rotation = FromEuler({0, 45, 0}), .scale = {10, 1, 10}});
    const std::vector<Vec3> points = MeshTool::GetRandomPointsInMesh(diamond, 50, 8);
    EXPECT_EQ(points.size(), 50);
    for (const Vec3 point : points) {
        EXPECT_EQ(point.y, 8);
        // The corners of the turned square lie 7.07 from the centre, on the axes. Points taken
        // from its bounding box would reach sums of up to 14.1.
        EXPECT_LT(std::abs(point.x) + std::abs(point.z), 7.1F);
    }
    // From a height below the mesh no point can be found, and the search gives up with an empty
    // list instead of trying on.
    EXPECT_TRUE(MeshTool::GetRandomPointsInMesh(diamond, 5, -8).empty());
}

}  // namespace
