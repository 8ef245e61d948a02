/*
 * Checks easings, tweens and glides by counting frames. A frame lasts 1/16 s and Slide covers 16
 * units in one second, so x reads as the number of frames a tween has moved. Step advances the
 * scene together with the tween lists, Trace records a value after each frame, and NewGlide builds
 * a component that runs its own tweens from its settings.
 */
#include "ServicesTest.h"
#include "corvane/tween/Glide.h"
#include "corvane/tween/TransformTweenCases.h"
#include "corvane/tween/Tween.h"
#include "corvane/tween/UITweenCases.h"
#include "engine/ui/Image.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;
using TransformTweenCases::DOMove;
using TweenExtensions::KillActive;

namespace {

class TweenTest : public ServicesTest {
protected:
    /// A new object that moves one unit of x in each frame, for a second.
    static TweenCase& Slide(float delay = 0, bool unscaled = false, UpdateMethod method = UpdateMethod::Update) {
        return DOMove(SceneObject::Create("Slider"), {16, 0, 0}, 1, delay, unscaled, method);
    }
    static float X(const TweenHandle& slide) { return slide->ParentObject()->Position().x; }

    /// The value after each of that many frames.
    std::vector<float> Trace(int frames, const std::function<float()>& read) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Step();
            values.push_back(read());
        }
        return values;
    }

    template <class G>
    static G& NewGlide(const std::function<void(G&)>& set) {
        return *Template("Glider",
                         [&](SceneObject& root) {
                             root.Add<CanvasGroup>();
                             root.Add<Image>();
                             set(root.Add<G>());
                         })
                    .Instantiate()
                    .template Get<G>();
    }
};

// The third pair, for example, is 1 - 0.7² = 0.51 and 1 - 0.2² = 0.96. Some curves pass below 0 or
// above 1 on their way, as -0.2157 and 1.2233 show.
TEST(EaseTest, EveryTypeRunsFromZeroToOneThroughItsOwnValues) {
    // At progress 0.3 and 0.8, in the order of the types.
    const std::vector<std::pair<float, float>> expected{
        {0.3000F, 0.8000F},  {0.0900F, 0.6400F}, {0.5100F, 0.9600F},   {0.1800F, 0.9200F}, {0.0270F, 0.5120F},
        {0.6570F, 0.9920F},  {0.1080F, 0.9680F}, {0.0081F, 0.4096F},   {0.7599F, 0.9984F}, {0.0648F, 0.9872F},
        {0.0024F, 0.3277F},  {0.8319F, 0.9997F}, {0.0389F, 0.9949F},   {0.1090F, 0.6910F}, {0.4540F, 0.9511F},
        {0.2061F, 0.9045F},  {0.0461F, 0.4000F}, {0.7141F, 0.9798F},   {0.1000F, 0.9583F}, {0.0078F, 0.2500F},
        {0.8750F, 0.9961F},  {0.0312F, 0.9922F}, {-0.0012F, -0.1469F}, {0.8765F, 1.0032F}, {-0.0097F, 0.9926F},
        {-0.2157F, 0.0418F}, {1.2233F, 1.1096F}, {-0.1773F, 1.1582F},  {0.0833F, 0.6975F}, {0.6806F, 0.9122F},
        {0.0540F, 0.8635F}};
    const auto types = EnumValues<Ease::Type>();
    // The loop pairs both lists by index, so a type without a row has to stop the test here.
    ASSERT_EQ(types.size(), expected.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(EnumName(types[i]));
        EXPECT_NEAR(Ease::Interpolate(0, types[i]), 0, 1e-4);
        EXPECT_NEAR(Ease::Interpolate(0.3F, types[i]), expected[i].first, 1e-4);
        EXPECT_NEAR(Ease::Interpolate(0.8F, types[i]), expected[i].second, 1e-4);
        EXPECT_NEAR(Ease::Interpolate(1, types[i]), 1, 1e-4);
        // Past the end the value only has to be a number: a circular curve takes the root of 1 -
        // p², which is negative at 1.5.
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.5F, types[i])));
    }
}

TEST_F(TweenTest, CustomEasingsGoByNameAndOutliveTheirSettings) {
    // Of two entries with one name the first is found. Its keys run from 0 to 4 and are stretched
    // over the tween: after a quarter of it the curve is at key 1 with value 3, so four frames
    // give 16 * 3 = 48.
    Ease::Initialise({{{"jump", {{0, 0}, {1, 3}, {4, 1}}}, {"jump", {{0, 0}, {1, 0}}}}});
    const TweenHandle slide = Slide().SetCustomEasing(Ease::GetCustomEasingFunction(NameHash("jump")));
    Ease::Initialise({});
    Step(4);
    EXPECT_FLOAT_EQ(X(slide), 48);
    // With the settings gone, the name yields an error and a curve that returns its input.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("jump").Interpolate(0.25F), 0.25F);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tween]: Custom easing jump is missing!"));
}

TEST_F(TweenTest, OnlyThePerFrameListWaitsOutADelay) {
    const TweenHandle update = Slide(0.5F);
    const TweenHandle fixed = Slide(0.5F, false, UpdateMethod::FixedUpdate);
    const TweenHandle late = Slide(0.5F, false, UpdateMethod::LateUpdate);
    // Eight frames are exactly the delay of 0.5 s: the update case has yet to move, while the
    // other two have moved all along.
    Step(8);
    EXPECT_EQ(X(update), 0);
    EXPECT_NEAR(X(fixed), 8, 0.33F);
    EXPECT_EQ(X(late), 8);
    Step();
    EXPECT_EQ(X(update), 1);
}

TEST_F(TweenTest, APauseOfTheGameStopsOnlyScaledCases) {
    Time::SetScale(0);
    const TweenHandle real = Slide(0, true);
    // Even a tween without duration needs scaled time to pass before it completes.
    const TweenHandle instant = Slide().SetDuration(0);
    Step(4);
    EXPECT_EQ(X(real), 4);
    EXPECT_EQ(X(instant), 0);

    // This holds the unscaled case too. Of the next two frames only the second moves it, from 4 to
    // 5, and the scale of 2 does not count for it.
    Tween::PauseAll();
    Time::SetScale(2);
    Step();
    Tween::ResumeAll();
    Step();
    EXPECT_EQ(X(real), 5);
    EXPECT_EQ(X(instant), 16);
}

TEST_F(TweenTest, NoTimeInNoTimeCompletesWithNumbers) {
    std::vector<float> reported;
    // Zero time over zero duration would be NaN as a quotient, but both reports must be the end
    // value.
    Tween::DoFloat(2, 5, 0, [&](float value) { reported.push_back(value); });
    frameSeconds = 0;
    Step(2);
    EXPECT_THAT(reported, ElementsAre(5, 5));
}

TEST_F(TweenTest, OnlyACompletedCaseCallsBackAndTheRestCloseRanks) {
    std::string calls;
    std::vector<TweenHandle> slides;
    for (const char name : std::string("abcde")) slides.emplace_back(Slide().OnComplete([&, name] { calls += name; }));
    EXPECT_TRUE(KillActive(slides[1]));
    slides[1]->Kill();
    slides[2]->ParentObject()->DestroyNow();
    slides[3]->Pause().Complete();
    Step();
    EXPECT_EQ(calls, "d");
    EXPECT_EQ(X(slides[1]), 0);
    EXPECT_EQ(X(slides[3]), 16);
    EXPECT_EQ(slides[2]->ActiveID, -1);
    // The cases b, c and d have left, so e moves up from slot 4 to slot 1, behind a in slot 0.
    EXPECT_EQ(slides[4]->ActiveID, 1);

    EXPECT_FALSE(KillActive(slides[3]));
    EXPECT_FALSE(KillActive(TweenHandle()));
    // The killed case is started again, yet its letter is still not added.
    slides[1]->StartTween();
    Run(2);
    EXPECT_EQ(calls, "dae");
}

TEST_F(TweenTest, AFailingCallbackFailsOnceAndHoldsNobodyUp) {
    // The call was added first and is due in the first frame, so it throws before the pass gets to
    // the slide.
    Tween::DelayedCall(0.01F, [] { throw std::runtime_error("Broken"); });
    const TweenHandle slide = Slide();
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken"));
    EXPECT_EQ(X(slide), 3);
}

TEST_F(TweenTest, AFullListGrowsEvenInTheMiddleOfAPass) {
    TweenHandle last;
    Tween::DelayedCall(0.01F, [&] { last = Slide(); });
    // With the call, 299 slides fill the list of 300. The call then adds one more during the pass,
    // and that slide still moves in the same frame.
    for (int i = 1; i < 300; ++i) Slide();
    EXPECT_TRUE(logLines.empty());
    Step();
    EXPECT_TRUE(Logged("tweens (update) was adjusted. Current size - 350."));
    EXPECT_EQ(X(last), 1);
}

TEST_F(TweenTest, ANewSceneStartsWithEmptyLists) {
    bool called = false;
    const TweenHandle old = Tween::DelayedCall(1, [&] { called = true; });
    const TweenHandle queued = Slide();
    Tween::NextFrame([&] { queued->Kill(); }, 1, false, UpdateMethod::LateUpdate);
    LoadNextScene();

    // The new slides get slots 0 and 1, which old and queued held before.
    const TweenHandle first = Slide();
    const TweenHandle second = Slide();
    EXPECT_EQ(first->ActiveID, 0);
    old->Kill();  // Neither this nor the queued kill may hit what now has the slot.
    Run(2);
    EXPECT_EQ(X(first), 16);
    EXPECT_EQ(X(second), 16);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, CallsWaitForTimeFramesConditionsAndWholeCollections) {
    std::vector<std::uint64_t> frames;
    const auto note = [&] { frames.push_back(Time::FrameCount()); };
    EXPECT_FALSE(Tween::DelayedCall(0, note));

    TweenCaseCollection collection = Tween::BeginTweenCaseCollection();
    // The cases made up to the end call join the collection. They are due in frame 2 and, after
    // 0.25 s, in frame 4.
    Tween::NextFrame(note, 2);
    Tween::DelayedCall(0.25F, note);
    Tween::EndTweenCaseCollection();
    // Made after the collection was closed, this slide stays outside it; its 16 frames would
    // otherwise hold back OnComplete past frame 7.
    Slide();
    collection += Tween::DoWaitForCondition([](TweenCase& wait) {
        if (Time::FrameCount() == 7) wait.Complete();
    });
    collection.OnComplete(note);
    EXPECT_FALSE(collection.IsComplete());
    Run(2);
    EXPECT_THAT(frames, ElementsAre(0, 2, 4, 7));
    EXPECT_TRUE(collection.IsComplete());
}

TEST_F(TweenTest, TheTwoLeggedScalesEaseEachLegItsOwnWay) {
    using enum Ease::Type;
    SceneObject& object = SceneObject::Create("Balloon");
    const auto scale = [&] { return object.LocalScale().y; };
    // Each leg has two frames. QuadIn is 0.25 at half way, so 1 + 4 * 0.25 = 2 and then 5; the
    // linear way back gives 3 and 1.
    TransformTweenCases::DOPushScale(object, Vec3(5), Vec3(1), 0.125F, 0.125F, QuadIn, Linear);
    EXPECT_THAT(Trace(4, scale), ElementsAre(2, 5, 3, 1));
    // A first leg without duration takes no frame, so the first value is already half way from 5
    // to 3.
    TransformTweenCases::DOPushScale(object, Vec3(5), Vec3(3), 0, 0.125F);
    EXPECT_THAT(Trace(2, scale), ElementsAre(4, 3));
    // Here the duration covers both legs, with two frames for each.
    TransformTweenCases::DOPingPongScale(object, 1, 5, 0.25F, Linear, QuadIn);
    EXPECT_THAT(Trace(4, scale), ElementsAre(3, 5, 4, 1));
}

TEST_F(TweenTest, AFadeLeavesTheColourToOthers) {
    Image& image = SceneObject::Create("Image").Add<Image>();
    GraphicTweenCases::DOFade(image, 0, 1);
    // The fade has already begun and must not write back the colour it began with.
    image.colour = Colours::Black;
    Step(4);
    EXPECT_EQ(image.colour, Colours::Black.WithAlpha(0.75F));
}

TEST_F(TweenTest, AYoyoGlideWaitsOnceRunsItsCountAndBeginsAfreshWhenEnabled) {
    auto& glide = NewGlide<FadeGlide>([](FadeGlide& g) {
        g.duration = 0.25F;
        g.delay = 0.0625F;
        g.loopAmount = 3;
        g.loopType = FadeGlide::LoopType::Yoyo;
    });
    // The first 0 is the single frame of delay. Frame 5 ends the first run at 4 and takes the next
    // down to 3; frame 8 likewise ends at 0 and goes up to 1.
    const auto quarters = [&] { return 4 * glide.Object().Get<CanvasGroup>()->alpha; };
    // A run that follows another has its first pass in the frame in which that one ends.
    EXPECT_THAT(Trace(13, quarters), ElementsAre(0, 1, 2, 3, 3, 2, 1, 1, 2, 3, 4, 4, 4));
    glide.SetEnabled(false);
    glide.SetEnabled(true);
    EXPECT_THAT(Trace(2, quarters), ElementsAre(0, 1));
    glide.SetEnabled(false);
    EXPECT_THAT(Trace(2, quarters), ElementsAre(1, 1));
}

TEST_F(TweenTest, AnIncrementingGlideGoesOnPastAFullTurn) {
    const auto& glide = NewGlide<RotateGlide>([](RotateGlide& g) {
        g.duration = 1;
        g.loopAmount = 0;
        g.loopType = RotateGlide::LoopType::Increment;
        g.type = RotateGlide::TweenTargetType::To;
        g.target = {0, 360, 0};
    });
    // The second run begins within frame 16, so after 19 frames it has had four passes: 4 * 22.5 =
    // 90 degrees.
    Step(16 + 3);
    EXPECT_TRUE(Near(glide.Object().Forward(), Axis::Right));
}

TEST_F(TweenTest, AnEndlessGlideShorterThanAFrameMakesOneRunInEach) {
    const auto& glide = NewGlide<AnchoredPositionGlide>([](AnchoredPositionGlide& g) {
        g.duration = 0.01F;
        // Zero stands for no end. As a finished run starts the next in the same frame, a glide
        // this short has to stop at one run, or the frame would not finish.
        g.loopAmount = 0;
        g.loopType = AnchoredPositionGlide::LoopType::Increment;
        g.type = AnchoredPositionGlide::TweenTargetType::To;
        g.target = {10, 0, 0};
    });
    EXPECT_THAT(Trace(3, [&] { return glide.Object().Get<RectTransform>()->AnchoredPosition().x; }),
                ElementsAre(10, 20, 30));
}

}  // namespace
