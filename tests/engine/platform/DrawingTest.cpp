/*
 * Renders small scenes offscreen and reads single pixels back to check blending, depth, textures,
 * streamed frames and pictures of templates. The fixture sets the camera so that world units match
 * pixels, which lets a test place blocks and stickers by pixel coordinates. Shows reads a fresh
 * capture, while Streams draws as a window would and reads the frame that results. Two further
 * tests need no scene: one covers fitting the screen into a window, the other the choice to
 * multisample by frame time and size.
 */
#include "engine/core/Screen.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/SmoothingGovernor.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr Colour Red{1, 0, 0};
constexpr Colour Green{0, 1, 0};
constexpr Colour Blue{0, 0, 1};

MeshRenderer& AddBlock(SceneObject& object, const Pose& pose, Colour colour, Blend blend = Blend::Opaque) {
    object.SetLocalPose(pose);
    return object.Add<MeshRenderer>(MeshBuilder().Add(Solids::Box(), {}, {colour}).Build(), Material{blend, false});
}

struct Sticker : Drawable {
    Sticker(SharedTexture shown, Rect place) : texture(std::move(shown)), area(place) {}

    std::optional<int> ScreenOrder() const override { return 0; }
    void DrawOnScreen(QuadList& screen) override {
        // Texture rows run downwards while the screen's y runs upwards, hence 1 - v: v = 0 lands
        // on the top edge of the area.
        const auto corner = [this](float u, float v) {
            return QuadVertex{{area.Min() + area.Size() * Vec2{u, 1 - v}, 0}, {u, v}};
        };
        screen.Add({.texture = texture.get(), .clip = clip},
                   Quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

    SharedTexture texture;
    Rect area;
    std::optional<Rect> clip;
};

/// A blue screen of 100 x 100 pixels, on which a unit at z = 0 is a pixel, from (0, 0) at the bottom-left.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(Smoothing smoothing = Smoothing::AsTimeAllows) : renderer(smoothing) {
        Screen::Current().width = Screen::Current().height = 100;
        SceneObject& stage = SceneObject::Create("Stage");
        stage.Add<Lighting>().backdrop = {Blue, Blue};
        stage.Add<Camera>().fieldOfView = 10;
        // Half the field of view is 5 degrees, so from 50 / tan(5), about 571 units back, the view
        // is exactly 100 units high at z = 0.
        stage.SetPosition({50, 50, -50 / std::tan(Radians(5))});
    }

    ::testing::AssertionResult Shows(int x, int y, Colour expected) { return In(renderer.Capture(), x, y, expected); }

    /// In the frames that a window would show. A stream shows each world a frame late.
    ::testing::AssertionResult Streams(int x, int y, Colour expected) {
        renderer.Draw();
        renderer.Draw();
        return In(*renderer.Shown(), x, y, expected);
    }

    static ::testing::AssertionResult In(const Texture& frame, int x, int y, Colour expected) {
        // Rows are stored from the top, so y = 80 is row 19, and (25, 80) is pixel 1925. The sum
        // holds only for a frame 100 pixels wide, and alpha is not compared.
        const Colour pixel = frame.Pixels()[(99 - y) * 100 + x].ToColour();
        return Near({pixel.r, pixel.g, pixel.b}, {expected.r, expected.g, expected.b}, 0.02F);
    }

    OffscreenRenderer renderer;
};

TEST_F(DrawingTest, MeshesHideBlendAndFlash) {
    AddBlock(SceneObject::Create("Near"), {.position = {20, 80, 0}, .scale = {20, 20, 2}}, Red);
    // It shares x from 20 to 30 with the block in front, which must hide it at 25. At 35 it is
    // seen alone, and a flash of 0.5 takes green halfway to white.
    AddBlock(SceneObject::Create("Far"), {.position = {30, 80, 5}, .scale = {20, 20, 2}}, Green).flash = 0.5F;
    // Half-transparent red over the blue backdrop gives half of each, whereas the additive block
    // below keeps the blue whole and adds its red to it.
    AddBlock(SceneObject::Create("Glass"), {.position = {80, 80, 0}, .scale = {20, 20, 2}}, Red).tint.a = 0.5F;
    AddBlock(SceneObject::Create("Glow"), {.position = {80, 20, 0}, .scale = {20, 20, 2}}, Red, Blend::Additive);
    // Its front is before the wall and its back behind it, so it is lost if it is drawn inside out.
    AddBlock(SceneObject::Create("Mirrored"), {.position = {20, 20, 0}, .scale = {-10, 10, 10}}, Green);
    AddBlock(SceneObject::Create("Wall"), {.position = {20, 20, 0}, .scale = {20, 20, 1}}, Red);

    EXPECT_TRUE(Shows(50, 50, Blue));
    EXPECT_TRUE(Shows(25, 80, Red));
    EXPECT_TRUE(Shows(35, 80, {0.5F, 1, 0.5F}));
    EXPECT_TRUE(Shows(80, 80, {0.5F, 0, 0.5F}));
    EXPECT_TRUE(Shows(80, 20, {1, 0, 1}));
    EXPECT_TRUE(Shows(20, 20, Green));
}

// A stream finishes each world a frame late, but it must survive a new size and never leak into a capture.
TEST_F(DrawingTest, AStreamOfFramesGoesOnAcrossASizeAndLeavesCapturesCurrent) {
    MeshRenderer& block =
        AddBlock(SceneObject::Create("Block"), {.position = {50, 50, 0}, .scale = {20, 20, 2}}, Colours::White);
    block.tint = Red;
    for (int frame = 0; frame < 3; ++frame) renderer.Draw();
    // One frame at another width falls in the middle of the stream. The width must be back at 100
    // before a pixel is read.
    Screen::Current().width = 120;
    renderer.Draw();
    Screen::Current().width = 100;
    renderer.Draw();
    block.tint = Green;
    // The stream's frames so far were all red, so green here shows that the capture drew the world
    // as it is now.
    EXPECT_TRUE(Shows(50, 50, Green));
    renderer.Draw();
    EXPECT_TRUE(Shows(50, 50, Green));
}

/// Streams frames without samples, as a slow machine does.
class CheaplySmoothedDrawingTest : public DrawingTest {
protected:
    CheaplySmoothedDrawingTest() : DrawingTest(Smoothing::Cheaply) {}
};

// Scenery is drawn once and then laid into each frame: what moves among it must still hide it and be hidden,
// and a change to it or to the view must show in the next frame.
TEST_F(CheaplySmoothedDrawingTest, KeptSceneryFollowsTheSceneAndKeepsItsDepths) {
    MeshRenderer& wall =
        AddBlock(SceneObject::Create("Wall"), {.position = {50, 50, 0}, .scale = {40, 40, 2}}, Colours::White);
    wall.tint = Red;
    wall.scenery = true;
    SceneObject& bar = SceneObject::Create("Bar");
    // The bar is longer than the wall and lies behind it. It is hidden at x = 50 but shows at 85,
    // past the wall's edge at 70, and y = 65 is above the bar, where the wall stands alone.
    AddBlock(bar, {.position = {50, 50, 5}, .scale = {80, 10, 2}}, Green);

    EXPECT_TRUE(Streams(50, 50, Red));
    EXPECT_TRUE(Streams(85, 50, Green));
    EXPECT_TRUE(Streams(50, 65, Red));
    // Only the bar moves, from behind the wall to in front of it, so the kept scenery must still
    // have its depth to be covered correctly.
    bar.SetPosition({50, 50, -5});
    EXPECT_TRUE(Streams(50, 50, Green));
    EXPECT_TRUE(Streams(50, 65, Red));

    wall.tint = Green;
    EXPECT_TRUE(Streams(50, 65, Green));
    wall.Object().SetPosition({20, 50, 0});
    EXPECT_TRUE(Streams(15, 65, Green));
    EXPECT_TRUE(Streams(50, 65, Blue));  // The backdrop, where the wall was.
    // Moving the camera 30 to the right shifts the picture 30 to the left. The wall, which covered
    // x from 0 to 40, now ends at 10, so 5 is still green and 15 is backdrop.
    Camera::Main()->Object().SetPosition({80, 50, -50 / std::tan(Radians(5))});
    EXPECT_TRUE(Streams(5, 65, Green));
    EXPECT_TRUE(Streams(15, 65, Blue));

    // A capture draws with samples, and the stream after it keeps the scenery anew.
    EXPECT_TRUE(Shows(5, 65, Green));
    EXPECT_TRUE(Streams(5, 65, Green));
    // This is the bar: it stretches from x = 10 to 90 in the world, which now puts its end near 60
    // on the screen.
    EXPECT_TRUE(Streams(50, 50, Green));
}

TEST_F(DrawingTest, TexturesStandUprightFollowWritesAndAreClipped) {
    for (const PixelCopy copy : {PixelCopy::Kept, PixelCopy::HandedOver}) {
        SCOPED_TRACE(static_cast<int>(copy));
        const auto texture = std::make_shared<Texture>(Vec2i{1, 2}, std::vector(2, Colour32::From(Red)), copy);
        auto& sticker = SceneObject::Create("Sticker").Add<Sticker>(texture, Rect{0, 0, 40, 40});
        // The clip halves the sticker's width, so x = 30 lies within its area but must stay blue.
        sticker.clip = Rect{0, 0, 20, 100};
        EXPECT_TRUE(Shows(10, 2, Red));
        EXPECT_TRUE(Shows(30, 2, Blue));

        // Row 1 is the lower of the two, so the top at y = 38 stays red and the bottom turns to
        // half green over blue. The write must work even when the texture has handed its pixels
        // over and keeps none.
        texture->Write({0, 1}, {1, 1}, std::vector{Colour32::From(Green.WithAlpha(0.5F))});
        EXPECT_TRUE(Shows(10, 38, Red));
        EXPECT_TRUE(Shows(10, 2, {0, 0.5F, 0.5F}));
        EXPECT_EQ(texture->Pixels().empty(), copy == PixelCopy::HandedOver);
        // The sticker goes before the next round, so that it cannot show through in place of the
        // next one.
        sticker.Object().DestroyNow();
    }
}

// Pixels that went to one renderer are not there for another, which must say so rather than draw nothing.
TEST_F(DrawingTest, ATextureThatHandsItsPixelsOverHasOneRenderer) {
    const auto texture =
        std::make_shared<Texture>(Vec2i{1, 1}, std::vector{Colour32::From(Red)}, PixelCopy::HandedOver);
    SceneObject::Create("Sticker").Add<Sticker>(texture, Rect{0, 0, 40, 40});
    // This first drawing gives the pixels to the fixture's renderer, and must come before the
    // second one asks for them.
    EXPECT_TRUE(Shows(10, 10, Red));
    OffscreenRenderer another;
    EXPECT_THROW(another.Capture(), std::logic_error);
}

TEST_F(DrawingTest, APictureFitsItsSubjectOnAClearBackground) {
    const Template tower{"Tower", [](SceneObject& root) {
                             // Together the blocks are 1 wide and 2 high, far from the origin.
                             // Fitted into a square picture they fill its height but only about
                             // half its width, so x = 15 shows the backdrop through the clear
                             // part.
                             AddBlock(root.AddChild("Top"), {.position = {7, 4, 0}}, Red);
                             AddBlock(root.AddChild("Foot"), {.position = {7, 3, 0}}, Green);
                         }};
    const auto picture = std::make_shared<Texture>(Picture{.subject = tower, .size = {64, 64}, .turn = {}});
    SceneObject::Create("Sticker").Add<Sticker>(picture, Rect{0, 0, 100, 100});
    EXPECT_TRUE(Shows(50, 92, Red));
    EXPECT_TRUE(Shows(50, 8, Green));
    EXPECT_TRUE(Shows(15, 50, Blue));
}

TEST_F(DrawingTest, ASubjectBuiltOnlyToBePhotographedGoesOnceItHasBeen) {
    const auto block = [](SceneObject& root) { AddBlock(root.AddChild("Block"), {.position = {7, 3.5F, 0}}, Red); };
    const Template once{"Once", block};
    const Template read{"Read", block};
    // Asking for the prototype outside a picture is what must keep it alive after the picture is
    // taken.
    read.Prototype();
    for (const Template& subject : {once, read}) {
        const Picture picture{.subject = subject, .size = {64, 64}, .turn = {}};
        auto& sticker =
            SceneObject::Create("Sticker").Add<Sticker>(std::make_shared<Texture>(picture), Rect{0, 0, 100, 100});
        EXPECT_TRUE(Shows(50, 50, Red));
        sticker.Object().DestroyNow();
    }
    EXPECT_FALSE(once.HasPrototype());
    EXPECT_TRUE(read.HasPrototype());

    // Taken again, it is built again.
    SceneObject::Create("Again").Add<Sticker>(std::make_shared<Texture>(Picture{.subject = once, .size = {64, 64}}),
                                              Rect{0, 0, 100, 100});
    EXPECT_TRUE(Shows(50, 50, Red));
}

TEST(LetterboxTest, OnlyAWideWindowHasBars) {
    EXPECT_EQ(Letterbox::Inside({540, 1200}).size, (Vec2i{540, 1200}));
    // The height of 800 allows a width of 600, three quarters of it, and leaves bars of 500 on
    // either side. Window pixel (500, 0) is thus the first of the top row, and its centre is (0.5,
    // 799.5) with y turned upwards.
    const Letterbox wide = Letterbox::Inside({1600, 800});
    EXPECT_EQ(wide.size, (Vec2i{600, 800}));
    EXPECT_EQ(wide.ToScreen({500, 0}), (Vec2{0.5F, 799.5F}));
}

TEST(SmoothingGovernorTest, YieldsToLastingSlownessAndReturnsOnlyWithRoomToSpare) {
    SmoothingGovernor governor;
    // The governor keeps its state between calls, so the order of the checks below matters: a
    // single frame of 400 ms changes nothing, 30 frames of 16 switch samples off, 11 is not fast
    // enough to bring them back, and 6 is.
    const auto after = [&](int frames, float milliseconds) {
        for (int i = 0; i < frames; ++i) governor.Record(milliseconds);
        return governor.Multisamples({540, 960});
    };
    EXPECT_TRUE(after(100, 9));
    EXPECT_TRUE(after(1, 400));
    EXPECT_FALSE(after(30, 16));
    EXPECT_FALSE(after(1000, 11));
    EXPECT_TRUE(after(100, 6));
    EXPECT_TRUE(governor.Multisamples({540, 1200}));
    // Frame times are still good here, so the size alone decides: 900 x 1200 is 1,080,000 pixels,
    // against 648,000 just before.
    EXPECT_FALSE(governor.Multisamples({900, 1200}));
}

}  // namespace
