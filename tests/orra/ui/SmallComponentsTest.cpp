/*
 * Tests small UI components on a shared canvas by placing panels, simulating a pointer and letting
 * time run. Layout is read back from child positions, blocking from which object the pointer hits,
 * and timing from how often a callback ran. The canvas gets a raycaster up front because the
 * pointer tests need one to hit anything.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "orra/ui/AutoFetchFov.h"
#include "orra/ui/BackgroundUIMove.h"
#include "orra/ui/ButtonPressHandler.h"
#include "orra/ui/CanvasAdaptScreen.h"
#include "orra/ui/GridLayoutGroupReverse.h"
#include "orra/ui/MaskControl.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// The centre of a screen of 540 by 960, where a new panel lies too.
constexpr Vec2 Middle{270, 480};

class SmallComponentsTest : public EngineTest {
protected:
    SmallComponentsTest() {
        canvas.Add<Canvas>();
        canvas.Add<Raycaster>();
    }

    SceneObject& AddPanel(Vec2 size) {
        Image& image = canvas.AddChild("Panel").Add<Image>();
        image.Rectangle().SetSize(size);
        return image.Object();
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
};

TEST_F(SmallComponentsTest, TheReversedGridBeginsWithTheLastChild) {
    struct Case {
        GridConstraint constraint;
        int constraintCount;
        GridAxis axis;
        GridCorner corner;
        // Children are in child order, so the last pair belongs to the child that is placed first.
        std::string cells;  ///< Column and row of each child.
    };
    using enum GridConstraint;
    // The 300 by 400 panel has room for three columns and four rows. Flexible ignores the count of
    // 2: the last child takes 00, then 10 and 20, then 01 and 11. With four fixed rows, five cells
    // going along rows would need only three rows at two each, so the later rows take one cell
    // apiece and all four are used.
    const std::vector<Case> cases{
        {Flexible, 2, GridAxis::Horizontal, GridCorner::UpperLeft, "11 01 20 10 00 "},
        {Flexible, 2, GridAxis::Horizontal, GridCorner::LowerRight, "10 20 01 11 21 "},
        {FixedRowCount, 4, GridAxis::Horizontal, GridCorner::UpperLeft, "03 02 01 10 00 "},
        {FixedColumnCount, 4, GridAxis::Vertical, GridCorner::UpperLeft, "30 20 10 01 00 "},
        {FixedRowCount, 2, GridAxis::Vertical, GridCorner::UpperLeft, "20 11 10 01 00 "},
    };
    for (const Case& c : cases) {
        SceneObject& panel = AddPanel({300, 400});
        auto& grid = panel.Add<GridLayoutGroupReverse>();
        grid.constraint = c.constraint;
        grid.constraintCount = c.constraintCount;
        grid.startAxis = c.axis;
        grid.startCorner = c.corner;
        for (int i = 0; i < 5; ++i) panel.AddChild("Cell").Add<RectTransform>();
        Step();

        std::string cells;
        for (const ObjectRef& child : panel.Children()) {
            // Dividing by the cell size of 100 and truncating turns a centre into a cell: x 150
            // becomes 1.5, then column 1. Y points up, so it is negated to count rows downwards.
            const Vec2 centre = child->Get<RectTransform>()->AnchoredPosition() / 100.0F;
            cells += Fmt("{}{} ", TruncateToInt(centre.x), TruncateToInt(-centre.y));
        }
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(SmallComponentsTest, AMaskedBlockerHasAHoleWhileItIsEnabled) {
    SceneObject& below = AddPanel({100, 100});
    // Added after below and as large as the screen, so it is hit first wherever the mask leaves no
    // hole.
    SceneObject& blocker = AddPanel({540, 960});
    MaskControl& control = blocker.Add<MaskControl>();
    control.mask = below;
    Step();
    EXPECT_EQ(Pointer::ObjectAt(Middle).Get(), &below);
    EXPECT_EQ(Pointer::ObjectAt({10, 10}).Get(), &blocker);
    control.SetEnabled(false);
    EXPECT_EQ(Pointer::ObjectAt(Middle).Get(), &blocker);
}

TEST_F(SmallComponentsTest, AHeldButtonRepeatsInScaledTimeUntilItIsLetGo) {
    auto& handler = AddPanel({100, 100}).Add<ButtonPressHandler>();
    int calls = 0;
    handler.RegisterAction([&] { ++calls; });
    // Each ending must stop the repeats: letting go, sliding off the button, stopping scaled time,
    // and disabling the handler. Disabling comes last because nothing enables the handler again.
    const std::vector<std::function<void()>> endings{[&] { Release(Middle); },
                                                     [&] {
                                                         MoveTo({10, 10});
                                                     },
                                                     [&] { Time::SetScale(0); }, [&] { handler.SetEnabled(false); }};
    for (const auto& end : endings) {
        calls = 0;
        // Undoes the ending that set the scale to 0, which would otherwise stop the next round
        // from counting.
        Time::SetScale(1);
        Press(Middle);
        Run(0.47F);
        end();
        Run(1);
        // Calls fall at 0.2, 0.25, 0.3, 0.35, 0.4 and 0.45 s; the next would be at 0.5 s, after
        // the ending at 0.47 s.
        EXPECT_EQ(calls, 6);  // At 0.2 s, and then every 0.05 s.
        Release(Middle);
    }
}

TEST_F(SmallComponentsTest, TheBackgroundWrapsAfterOneTile) {
    SceneObject& panel = AddPanel({100, 100});
    panel.Add<Orra::Common::BackgroundUIMove>();
    Run(26);
    // The tolerance of 0.1 leaves room for movement being added up frame by frame.
    EXPECT_TRUE(Near({panel.Get<RectTransform>()->AnchoredPosition(), 0}, {8, 16, 0}, 0.1F));
}

TEST_F(SmallComponentsTest, TheOneShotAdaptersReadTheScreenAndTheParentCamera) {
    const CanvasScaler& scaler = canvas.Add<CanvasScaler>();
    auto& adapter = canvas.Add<CanvasAdaptScreen>();
    EXPECT_EQ(scaler.Match(), 0);
    // One pixel more width turns the match from 0 to 1, but only once AdaptScreen is called again.
    ++Screen::Current().width;
    adapter.AdaptScreen();
    EXPECT_EQ(scaler.Match(), 1);

    Camera& parent = SceneObject::Create("Camera").Add<Camera>();
    parent.fieldOfView = 25;
    const Camera& child = parent.Object().AddChild("Overlay").Add<Camera>();
    const Ref<AutoFetchFov> fetcher = child.Object().Add<AutoFetchFov>();
    Step();
    EXPECT_EQ(child.fieldOfView, 25);
    // The component removes itself after copying the field of view, so the reference is empty
    // while the child camera remains.
    EXPECT_FALSE(fetcher);
}

}  // namespace
