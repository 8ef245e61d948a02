/*
 * Checks where rectangles land, mostly in screen pixels, for the canvas scaler, anchors, layout
 * groups, the slider and the two helpers that keep things on the screen. A test builds a small
 * tree, changes a size, position or setting, usually lets one frame pass with Step, and compares
 * the rectangle covered with numbers worked out by hand. Tests that add a CanvasScaler have canvas
 * units that differ from pixels; in the others the two are the same.
 */
#include "UiTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FrameOnScreen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TurnOntoScreen.h"

using namespace Engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheScalerDecidesTheCanvasSize) {
    struct Case {
        ScaleMode mode;
        ScreenMatch screenMatch;
        float match;
        Vec2 size;
    };
    Screen::Current().width = 1080;  // Twice as wide as the reference's shape.
    auto& scaler = screen.Add<CanvasScaler>();
    scaler.constantScale = 4;
    // The screen is 1080 x 960 and the reference 1080 x 1920, so the width asks for a scale of 1
    // and the height for 0.5. Match 0 takes the width's and match 1 the height's. Expand takes the
    // smaller, giving 1080 / 0.5 = 2160 units across, and Shrink the larger. The constant 4 gives
    // 1080 / 4 = 270.
    for (const Case& test : {Case{ScaleMode::WithScreen, ScreenMatch::WidthOrHeight, 0, {1080, 960}},
                             Case{ScaleMode::WithScreen, ScreenMatch::WidthOrHeight, 1, {2160, 1920}},
                             Case{ScaleMode::WithScreen, ScreenMatch::Expand, 0, {2160, 1920}},
                             Case{ScaleMode::WithScreen, ScreenMatch::Shrink, 1, {1080, 960}},
                             Case{ScaleMode::Constant, ScreenMatch::Shrink, 1, {270, 240}}}) {
        scaler.mode = test.mode;
        scaler.screenMatch = test.screenMatch;
        scaler.SetMatch(test.match);
        EXPECT_EQ(RectOf(screen).Size(), test.size);
        EXPECT_TRUE(Covers(screen, {0, 0, 1080, 960}));
    }
}

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsThroughAResizeAndIntoTheSafeArea) {
    screen.Add<CanvasScaler>();
    SceneObject& page = AddPage("Page");
    SceneObject& bar = AddBox(page, "Bar", {});
    RectOf(bar).SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    RectOf(bar).SetOffsets({20, -200}, {-40, 0});
    SceneObject& icon = AddBox(bar, "Icon", {});
    RectOf(icon).Place(Anchor::Right, {-10, 0}, {100, 100}, Anchor::Right);
    // The 540 pixel screen shows 1080 units, a scale of 0.5. The bar's offsets of 20 and 40 become
    // 10 and 20 pixels, leaving 540 - 30 = 510, and its height of 200 becomes 100.
    EXPECT_TRUE(Covers(bar, {10, 860, 510, 100}));
    EXPECT_TRUE(Covers(icon, {465, 885, 50, 50}));

    // The scale is now 1, and 100 pixels at the top are not to be used. The bar's top edge is
    // therefore at 2400 - 100 = 2300 and its bottom at 2100.
    Screen::Current() = {.width = 1080, .height = 2400, .unsafeMargins = {0, 0, 0, 100}};
    page.Add<SafeArea>();
    Step();
    EXPECT_TRUE(Covers(bar, {20, 2100, 1020, 200}));
    EXPECT_TRUE(Covers(icon, {930, 2150, 100, 100}));
    EXPECT_EQ(RectOf(icon).AnchoredPosition(), Vec2(-10, 0));
}

TEST_F(LayoutTest, MovingOrReparentingTheObjectMovesTheRectangle) {
    screen.Add<CanvasScaler>();
    SceneObject& finger = AddBox(screen, "Finger", {0, 0, 100, 100});
    finger.SetPosition({200, 300, 0});
    // Positions are pixels and anchored positions canvas units, so at a scale of 0.5 the numbers
    // double.
    EXPECT_EQ(RectOf(finger).AnchoredPosition(), Vec2(400, 600));

    SceneObject& panel = AddBox(screen, "Panel", {100, 100, 600, 600});
    finger.SetParent(panel);
    EXPECT_TRUE(Covers(finger, {175, 275, 50, 50}));
    // The finger stays at 200, 300 on the screen while the panel's corner is at 50, 50. The
    // difference of 150, 250 pixels is 300, 500 units.
    EXPECT_EQ(RectOf(finger).AnchoredPosition(), Vec2(300, 500));

    RectOf(panel).SetSize({800, 800});  // Its bottom-left corner, the finger's anchor, moves by 100 units.
    // 100 units are 50 pixels, so the finger goes from 175, 275 to 125, 225 along with its anchor.
    EXPECT_TRUE(Covers(finger, {125, 225, 50, 50}));
}

TEST_F(LayoutTest, ARowFollowsItsChildrenOnAHiddenPageToo) {
    SceneObject& page = AddPage("Page");
    // Hides the page without deactivating its objects; the layout must be right by the time it is
    // shown.
    page.Get<Canvas>()->SetEnabled(false);
    SceneObject& row = AddBox(page, "Row", {0, 0, 400, 100});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childAlignment = Anchor::Centre;
    SceneObject& wide = AddBox(row, "Wide", {0, 0, 100, 40});
    SceneObject& narrow = AddBox(row, "Narrow", {0, 0, 50, 60});
    Step();
    // The children and the gap take 100 + 10 + 50 = 160 of 400, so the row starts at 120. Across
    // it each child is centred by its own height: (100 - 40) / 2 = 30.
    EXPECT_TRUE(Covers(wide, {120, 30, 100, 40}));
    EXPECT_TRUE(Covers(narrow, {230, 20, 50, 60}));

    wide.SetAsLastSibling();
    Step();
    // `Narrow` now comes first, from 120 to 170, and the gap puts `Wide` at 180.
    EXPECT_TRUE(Covers(wide, {180, 30, 100, 40}));

    narrow.SetActive(false);
    Step();
    // An inactive child takes neither room nor a gap: (400 - 100) / 2 = 150.
    EXPECT_TRUE(Covers(wide, {150, 30, 100, 40}));

    wide.SetPosition({7, 7, 0});  // A child that is animated is left alone while nothing else changes.
    Step();
    EXPECT_TRUE(Near(wide.Position(), {7, 7, 0}));
}

TEST_F(LayoutTest, NestedGroupsThatFitTheirContentSettleInOneFrame) {
    SceneObject& column = AddBox(screen, "Column", {});
    RectOf(column).Place(Anchor::TopLeft, {}, {220, 0}, Anchor::TopLeft);
    auto& outer = column.Add<VerticalLayoutGroup>();
    outer.fitContent = outer.stretchAcross = true;
    outer.padding = Insets::All(10);
    SceneObject& cells = AddBox(column, "Cells", {});
    cells.Add<GridLayoutGroup>().fitContent = true;
    // The column leaves 220 - 2 * 10 = 200 for the grid, enough for two cells of 100 side by side.
    // The third needs a second row, so the grid becomes 200 high.
    for (int i = 0; i < 3; ++i) AddBox(cells, "Cell", {});
    SceneObject& footer = AddBox(column, "Footer", {0, 0, 1, 30});
    Step();
    // The height depends on the grid's, which depends on the width given by the column, and a
    // single Step must settle both. The footer's bottom is at 960 - 10 - 200 - 30 = 720, and the
    // column is 10 + 200 + 30 + 10 = 250 high.
    EXPECT_TRUE(Covers(footer, {10, 720, 200, 30}));
    EXPECT_EQ(RectOf(column).Height(), 250);
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAlongItsAxis) {
    struct Case {
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        Vec2 fourthCell;
    };
    SceneObject& area = AddBox(screen, "Grid", {0, 0, 320, 500});
    auto& grid = area.Add<GridLayoutGroup>();
    // With cells of 100, three columns fill the width exactly, 3 * 100 + 2 * 10 = 320, and four
    // rows need 460 of the 500. Flexible lines therefore hold three cells across or four down.
    grid.spacing = {10, 20};
    for (int i = 0; i < 5; ++i) AddBox(area, "Cell", {});
    // The fourth cell is the telling one: it opens the second row of three, ends a column of four,
    // or is second in the second line of two. In the LowerRight case the two rows stay at the top
    // of the area, at 280 and 400, and filling starts with the lower one.
    for (const Case& test :
         {Case{GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, {0, 280}},
          Case{GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::Flexible, {220, 400}},
          Case{GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::Flexible, {0, 40}},
          Case{GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, {110, 280}},
          Case{GridCorner::UpperRight, GridAxis::Vertical, GridConstraint::FixedRowCount, {110, 280}}}) {
        grid.startCorner = test.corner;
        grid.startAxis = test.axis;
        grid.constraint = test.constraint;
        grid.Rebuild();
        EXPECT_TRUE(Covers(area.Child(3), {test.fourthCell.x, test.fourthCell.y, 100, 100}));
    }
}

TEST_F(LayoutTest, ASliderShowsItsValueAndFollowsThePointerOnlyIfAllowed) {
    SceneObject& track = AddBox(screen, "Track", {100, 100, 200, 40});
    SceneObject& fill = AddBox(track, "Fill", {});
    RectOf(fill).Stretch();
    auto& slider = track.Add<Slider>();
    slider.fill = fill.Get<Image>();
    slider.maxValue = 10;
    slider.SetValue(2.5F);
    // The slider cannot be used yet, so the fill keeps showing 2.5 of 10, a quarter of the track's
    // 200.
    Tap({250, 120});
    EXPECT_TRUE(Covers(fill, {100, 100, 50, 40}));

    slider.SetInteractable(true);
    Press({250, 120});
    // The pointer is 150 of 200 pixels along the track, so the value is 0.75 * 10.
    EXPECT_FLOAT_EQ(slider.Value(), 7.5F);
    // The release is far past the track's end, and the value stops at the maximum.
    Release({500, 500});
    EXPECT_EQ(slider.Value(), 10);

    // NaN passes ordinary comparisons with a minimum and maximum unnoticed, so it needs a rule of
    // its own: it becomes 0.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

// The hand of a pointer reaches below and to the right of the point that it shows, on a screen of 540 x 960.
TEST_F(LayoutTest, APointerTurnsItsReachOntoTheScreenByTheFirstQuarterTurnThatFits) {
    struct Case {
        Vec2 point;
        float pointerDegrees;  ///< Of its parent.
        int turn;
        Rect reach;
    };
    SceneObject& pointer = AddBox(screen, "Pointer", {});
    SceneObject& arm = pointer.AddChild("Arm");
    auto& turner = arm.Add<TurnOntoScreen>();
    SceneObject& reach = AddBox(arm, "Reach", {});
    RectOf(reach).Place(Anchor::Centre, {60, -50}, {120, 100});
    turner.reach = RectOf(reach);
    // At 270, 60 the unturned reach would end at 60 - 100 = -40, so a quarter turn anticlockwise
    // lifts it. At 500, 60 the unturned and anticlockwise reaches pass the right edge and the
    // clockwise one the bottom, which leaves the half turn. Turns are counted from the parent's
    // rotation: with 180 degrees, turn 0 is already above and to the left.
    for (const Case& test : {
             Case{{270, 480}, 0, 0, {270, 380, 120, 100}},
             Case{{270, 60}, 0, 1, {270, 60, 100, 120}},     // Above and to the right.
             Case{{500, 480}, 0, -1, {400, 360, 100, 120}},  // Below and to the left.
             Case{{500, 60}, 0, 2, {380, 60, 120, 100}},     // Above and to the left.
             Case{{270, 480}, 0, 0, {270, 380, 120, 100}},   // Back where it fits unturned.
             Case{{60, 60}, 180, -1, {60, 60, 100, 120}},    // Its half turn and a quarter clockwise: above, right.
             Case{{270, 480}, 180, 0, {150, 480, 120, 100}},
         }) {
        pointer.SetPosition({test.point, 0});
        pointer.SetRotation(AngleAxis(test.pointerDegrees, Axis::Forward));
        Step();
        EXPECT_EQ(turner.Turn(), test.turn) << test.point.x << ", " << test.point.y;
        EXPECT_TRUE(Covers(reach, test.reach));
    }

    RectOf(reach).SetSize({1000, 1000});  // Larger than the screen at any turn.
    Step();
    // If no turn fits, the arm goes back to its unturned place instead of keeping the last turn.
    EXPECT_EQ(turner.Turn(), 0);
}

TEST_F(LayoutTest, AFrameDrawsInAlikeOnBothSidesOfAnAxisWhereItWouldPassTheScreensEdge) {
    SceneObject& framed = AddBox(screen, "Framed", {0, 0, 100, 100});
    SceneObject& frame = AddBox(framed, "Frame", {});
    RectOf(frame).Stretch();
    frame.Add<FrameOnScreen>().margin = 30;
    // The framed box is 100 wide around the middle. At 270, 60 it ends 10 above the bottom edge,
    // so the margin of 30 shrinks to 10 both below and above: 100 + 2 * 10 = 120 high. The other
    // axis keeps its full 30 and stays 160 wide. Where the box itself passes an edge, the margin
    // on that axis is 0.
    for (const auto& [middle, expected] : {
             std::pair{Vec2(270, 480), Rect{190, 400, 160, 160}},
             std::pair{Vec2(270, 60), Rect{190, 0, 160, 120}},     // 10 from the bottom edge.
             std::pair{Vec2(500, 900), Rect{450, 840, 100, 120}},  // Past the right edge, 10 from the top.
             std::pair{Vec2(20, 480), Rect{-30, 400, 100, 160}},   // Beyond the left edge: no frame there.
         }) {
        framed.SetPosition({middle, 0});
        Step();
        EXPECT_TRUE(Covers(frame, expected)) << middle.x << ", " << middle.y;
    }
}

}  // namespace
