/*
 * Checks what the UI hands over to be drawn by counting and measuring quads and batches, not by
 * comparing pixels. A test builds boxes on the fixture's canvas, changes a property and calls
 * Draw(), which collects the whole scene into one DrawList; the expectations then read that list.
 * Sprites come from SVG files in a temporary folder, so a test can write good and broken ones. The
 * later tests turn to world canvases, floating numbers, the lifetime of atlas textures and the
 * errors for bad files.
 */
#include <gmock/gmock.h>

#include "UiTest.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FloatingNumbers.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "support/Fatal.h"
#include "support/TempFolder.h"

using namespace Engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

// The border of 10 leaves a middle of 20 x 20, so stretching, slicing and tiling this sprite give
// different numbers of quads.
constexpr std::string_view Panel =
    R"(<svg width="40" height="40" data-border="10"><rect width="40" height="40" fill="#ff0000"/></svg>)";

/// With a sprite folder of its own, which holds "panel".
class PaintingTest : public UiTest {
protected:
    // The members are constructed before this body runs, although they are declared further down,
    // so the folder already has a path here.
    PaintingTest() {
        PerRun<Application>().assetFolder = folder.Path();
        std::filesystem::create_directory(folder / "sprites");
        WriteSprite("panel", Panel);
    }

    void WriteSprite(const std::string& name, std::string_view svg) const {
        folder.Write("sprites/" + name + ".svg", svg);
    }

    // The reference leads into the shared list, which the next call fills anew. Copy a value out
    // first if it is to be compared with a later drawing.
    const QuadList& Draw() {
        list.CollectScene();
        return list.screen;
    }

    /// The area that the quads cover, in square pixels.
    static float AreaOf(const QuadList& quads) {
        float area = 0;
        // Half the cross product of the diagonals is the area of a flat convex quad, slanted or
        // not, and Length drops the sign of its winding. Overlapping quads count twice.
        for (const Quad& q : quads.Quads())
            area += Length(Cross(q[2].position - q[0].position, q[3].position - q[1].position)) / 2;
        return area;
    }

    TempFolder folder;
    DrawList list;
};

TEST_F(PaintingTest, EachModeOfAnImageCoversItsPart) {
    struct Case {
        ImageMode mode;
        FillFrom from;
        bool preserveAspect;
        std::size_t quads;
        float area;
        Vec3 firstCorner;
    };
    Image& image = *AddBox(screen, "Image", {0, 0, 200, 100}).Get<Image>();
    image.sprite = Sprite("panel");
    image.fillAmount = 0.25F;
    // The box is 200 x 100. Keeping the aspect leaves a 100 x 100 square in the middle, from x =
    // 50. Tiles of 40 need 5 columns and 2.5 rows, hence 15 quads with the last row cut. A quarter
    // from the left reaches x = 50, which takes in the left border and part of the middle: 2
    // columns by 3 rows of slices. A quarter from the top starts at y = 75. The clockwise fill
    // starts its first quad at the centre.
    for (const Case& test :
         {Case{ImageMode::Simple, {}, false, 1, 20000, {}}, Case{ImageMode::Simple, {}, true, 1, 10000, {50, 0, 0}},
          Case{ImageMode::Sliced, {}, false, 9, 20000, {}}, Case{ImageMode::Tiled, {}, false, 15, 20000, {}},
          Case{ImageMode::Filled, FillFrom::Left, false, 6, 5000, {}},
          Case{ImageMode::Filled, FillFrom::Top, false, 6, 5000, {0, 75, 0}},
          Case{ImageMode::Filled, FillFrom::Clockwise, false, 2, 5000, {100, 50, 0}}}) {
        image.mode = test.mode;
        image.fillFrom = test.from;
        image.preserveAspect = test.preserveAspect;
        // An assertion, because the corner check below indexes the first quad.
        ASSERT_EQ(Draw().Quads().size(), test.quads);
        EXPECT_NEAR(AreaOf(list.screen), test.area, 1);
        EXPECT_TRUE(Near(list.screen.Quads()[0][0].position, test.firstCorner));
    }
}

// Two sliced boxes and labels in both Latin and Chinese must share one texture and style, or the
// page would fall apart into several batches.
TEST_F(PaintingTest, APageIsOneBatchWithATexelForEachPixelAtAnyScreenSize) {
    screen.Add<CanvasScaler>();
    for (const float y : {0.0F, 200.0F}) {
        SceneObject& box = AddBox(screen, "Box", {0, y, 400, 100});
        box.Get<Image>()->sprite = Sprite("panel");
        box.Get<Image>()->mode = ImageMode::Sliced;
        box.AddChild("Label").Add<Text>().SetText("Buy 金");
    }
    for (const int width : {540, 1620}) {
        // Multiplying first keeps the integer division exact: 540 gives 960 and 1620 gives 2880,
        // whereas 16 / 9 alone would be 1.
        Screen::Current() = {.width = width, .height = width * 16 / 9};
        Step();
        ASSERT_EQ(Draw().Batches().size(), 1U);
        // Texture coordinates run from 0 to 1 across the texture, so its width turns their
        // difference into texels.
        const auto texels = static_cast<float>(list.screen.Batches()[0].style.texture->Size().x);
        for (const Quad& quad : {list.screen.Quads().front(), list.screen.Quads().back()}) {  // A corner; a glyph.
            EXPECT_NEAR((quad[1].uv.x - quad[0].uv.x) * texels, quad[1].position.x - quad[0].position.x, 0.01F);
        }
    }
}

// Of the three boxes only the window and the one partly inside it are drawn; the one at x = 200
// lies wholly outside the clip and adds no quad. The group sits on the page, so its alpha must
// reach a grandchild: half of 255 rounds to 128.
TEST_F(PaintingTest, GroupsFadeClipsCutAndHiddenPagesDrawNothing) {
    SceneObject& page = AddPage("Page");
    auto& group = page.Add<CanvasGroup>();
    group.alpha = 0.5F;
    SceneObject& window = AddBox(page, "Window", {0, 0, 100, 100});
    window.Add<RectClip>();
    AddBox(window, "Partly inside", {50, 50, 100, 100});
    AddBox(window, "Outside", {200, 0, 100, 100});
    ASSERT_EQ(Draw().Quads().size(), 2U);
    EXPECT_EQ(list.screen.Quads()[1][0].colour.a, 128);
    EXPECT_EQ(list.screen.Batches().back().style.clip, (Rect{0, 0, 100, 100}));

    page.Get<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Draw().Quads().empty());
}

// The sinking is an effect of painting only. The drawn area falls below the full 10000 while the
// rectangle stays as it was, so the area that can be hit does not shrink under the finger.
TEST_F(PaintingTest, APressedButtonSinksAndDarkensWithoutMovingItsObject) {
    SceneObject& button = AddBox(screen, "Button", {0, 0, 100, 100});
    button.Add<Button>();
    Press({50, 50});
    EXPECT_LT(AreaOf(Draw()), 9500);
    EXPECT_LT(list.screen.Quads()[0][0].colour.r, 230);
    EXPECT_TRUE(Covers(button, {0, 0, 100, 100}));
    Release({50, 50});
    Run(0.2F);
    EXPECT_FLOAT_EQ(AreaOf(Draw()), 10000);
}

TEST_F(PaintingTest, AWorldCanvasIsDrawnWithTheWorld) {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& sign = SceneObject::Create("Sign");
    // The quad's corner at -5 is half of 10 units, which is a rectangle of 100 at a scale of 0.1,
    // centred on the object.
    sign.SetLocalPose({.position = {0, 0, 50}, .scale = Vec3{0.1F}});
    sign.Add<Canvas>(CanvasMode::World);
    sign.Add<Image>();
    Step();
    EXPECT_TRUE(Draw().Quads().empty());
    ASSERT_EQ(list.passes.at(0).quads.Quads().size(), 1U);
    EXPECT_TRUE(Near(list.passes[0].quads.Quads()[0][0].position, {-5, -5, 50}));
}

// Quads are listed from back to front. The number comes first and the page's box last, which is
// how the test tells them apart.
TEST_F(PaintingTest, FloatingNumbersRiseUnderThePagesInScaledTimeAndAreCapped) {
    SceneObject::Create("Camera").Add<Camera>();
    AddBox(screen, "Page", {0, 0, 10, 10});
    FloatingNumbers::Show("7", {0, 0, 50}, {.pop = 1, .seconds = 1});
    const float start = Draw().Quads().front()[0].position.y;
    EXPECT_TRUE(Near(list.screen.Quads().back()[0].position, {}));
    Run(0.5F);
    EXPECT_GT(Draw().Quads().front()[0].position.y, start + 20);

    Time::SetScale(0);
    // Two seconds is twice the number's life, yet it stays, because its age stands still while the
    // time scale is 0.
    Run(2);
    EXPECT_EQ(FloatingNumbers::Showing().size(), 1U);
    // With "7" still showing, this is one more than the capacity, so the oldest is dropped and "0"
    // becomes the first.
    for (int i = 0; i < FloatingNumbers::Capacity; ++i) FloatingNumbers::Show(Fmt("{}", i), {});
    EXPECT_EQ(FloatingNumbers::Showing().front(), "0");
    Time::SetScale(1);
    Run(1);
    EXPECT_TRUE(FloatingNumbers::Showing().empty());
}

// Four numbers share one spot and two stand clear of it at either side. Right after drawing all
// six still count, since the crowded ones take time to fade.
TEST_F(PaintingTest, OnACrowdedSpotTheLatestFloatingNumberStaysAndTheOthersFade) {
    SceneObject::Create("Camera").Add<Camera>();
    const FloatingNumberStyle style{.pop = 1, .seconds = 1};
    for (const char* text : {"1", "2", "3", "4"}) FloatingNumbers::Show(text, {0, 0, 50}, style);
    FloatingNumbers::Show("left", {-20, 0, 50}, style);
    FloatingNumbers::Show("right", {20, 0, 50}, style);
    Draw();
    EXPECT_EQ(FloatingNumbers::Showing().size(), 6U);
    Run(0.3F);  // Longer than a fade, shorter than a life.
    EXPECT_THAT(FloatingNumbers::Showing(), ::testing::ElementsAre("4", "left", "right"));
}

TEST_F(PaintingTest, TheAtlasKeepsWhatIsDrawnWithinASceneAndStartsAfreshWithTheNext) {
    // A weak pointer watches the texture without keeping it alive; a shared one would make the
    // expiry checks below fail.
    const auto pageOfPanel = [] { return Atlas::Current().Get(Sprite("panel"), 1).region.texture->weak_from_this(); };
    const std::weak_ptr<const Texture> page = pageOfPanel();
    Step();
    EXPECT_EQ(pageOfPanel().lock(), page.lock());

    Scenes::Register({.name = "Next", .build = [](SceneObject&) {}});
    Scenes::Load("Next");
    Step();
    pageOfPanel();
    EXPECT_TRUE(page.expired());

    // A picture goes a while after it was last drawn.
    const Sprite photo("Photo", Picture{.subject = {"Subject", [](SceneObject&) {}}});
    const auto textureOfPhoto = [&] { return Atlas::Current().Get(photo, 1).region.texture->weak_from_this(); };
    const std::weak_ptr<const Texture> picture = textureOfPhoto();
    // The same number of frames passes here and below. Here the photo is asked for in each frame,
    // there not at all, so only the use can make the difference.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        textureOfPhoto();
    }
    EXPECT_FALSE(picture.expired());
    Step(300);
    // Asks for the panel and not for the photo, as a request for the photo would count as a use of
    // it.
    pageOfPanel();
    EXPECT_TRUE(picture.expired());
}

TEST_F(PaintingTest, ABadSpriteFileIsNamedInOneLine) {
    Sprite::CheckAllFiles();
    EXPECT_THAT(FatalErrorOf([] { Sprite("absent").Check(); }), HasSubstr("absent.svg"));

    // The cut at 60 falls inside the width value of the rect tag; dropping the last 6 characters
    // removes exactly the closing svg tag. A stroke-width must not pass for a width. A border of 5
    // on both sides needs 10, more than the 9 there are.
    const std::pair<std::string_view, std::string> cases[] = {
        {"", "not an SVG"},
        {"<html></html>", "not an SVG"},
        {Panel.substr(0, 60), "does not end"},
        {Panel.substr(0, Panel.size() - 6), "ends inside <svg>"},
        {R"(<svg width="9" height="9"><g></svg>)", "not open"},
        {R"(<svg stroke-width="9" height="9"/>)", "needs a width"},
        {R"(<svg width="9" height="9" data-border="1 x 1 1"/>)", "one length or four"},
        {R"(<svg width="9" height="9" data-border="5"/>)", "does not fit"},
    };
    for (const auto& [svg, reason] : cases) {
        // Each case overwrites the same file, so the folder holds one bad sprite at a time and the
        // message can only be about that one.
        WriteSprite("bad", svg);
        EXPECT_THAT(FatalErrorOf(Sprite::CheckAllFiles), AllOf(HasSubstr("bad.svg"), HasSubstr(reason)));
    }
}

}  // namespace
