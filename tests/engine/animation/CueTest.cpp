/*
 * Plays cues on a small object tree and checks the pose, look, sounds, particles and numbers they
 * produce. Tracks work relative to the rest of their target, meaning the state it has without a
 * cue, so the expected values combine that rest with a key: positions add and scales and tints
 * multiply. The tests then stop, reset, finish or switch off the cue and check what is put back
 * and what stays. Frames last 0.1 s, so a step count reads directly as tenths of a second.
 */
#include <gmock/gmock.h>

#include "engine/animation/Cue.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

const AudioClip Hum{"Hum", {.tones = {{.seconds = 5}}}};

class CueTest : public EngineTest {
protected:
    CueTest() { frameSeconds = 0.1F; }

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& body = root.AddChild("Body");
    Cue& cue = root.Add<Cue>();
};

TEST_F(CueTest, ItPosesAtOnceRelativeToRestHoldsItsEndAndReportsIt) {
    // A rest that is neither zero nor one shows how each track combines with it: scale starts at 2
    // * 0.5 = 1 and ends at 2 * 3 = 6, height starts at 2 + 5 = 7, and the turn ends at 90 + 90 =
    // 180 degrees.
    body.SetLocalPose({{1, 2, 3}, FromEuler({0, 90, 0}), {2, 2, 2}});
    cue.tracks = {Track::Scale(body, Ramp(0.5F, 3, 0.45F)), Track::Move(body, Axis::Up, Ramp(5, 1, 0.2F)),
                  Track::Turn(body, Axis::Up, Ramp(0, 90, 0.1F)).After(0.3F)};
    cue.realTime = true;
    int completions = 0;
    cue.Completed.Add([&] { ++completions; });
    Time::SetScale(0);

    cue.Play();
    // Play applies the first keys itself, before a frame has passed. Otherwise the object would
    // show one frame of its rest.
    EXPECT_TRUE(Near(body.LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(body.LocalPosition(), {1, 7, 3}));
    Step(2);
    // At 0.2 s the turn, delayed to 0.3 s, has not begun, so the body still faces as its rest
    // does.
    EXPECT_TRUE(Near(body.Forward(), Axis::Right));
    EXPECT_TRUE(cue.IsPlaying());
    Step(10);
    EXPECT_FALSE(cue.IsPlaying());
    EXPECT_EQ(completions, 1);
    // The cue lasts 0.45 s, which falls between two frames, so the last frame must land on the
    // final key and not beyond it.
    EXPECT_TRUE(Near(body.LocalScale(), {6, 6, 6}));
    EXPECT_TRUE(Near(body.Forward(), -Axis::Forward));

    cue.Reset();
    EXPECT_TRUE(Near(body.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(body.LocalPosition(), {1, 2, 3}));
}

// Tracks with equal keys share them, so a copy made later must not move the first one's keys.
TEST_F(CueTest, TracksWithEqualKeysKeepTheirOwnTargetsAndTimes) {
    SceneObject& other = root.AddChild("Other");
    const Track early = Track::Move(body, Axis::Up, Ramp(0, 4, 0.4F));
    cue.tracks = {early, Track::Move(other, Axis::Up, Ramp(0, 4, 0.4F)).After(0.2F)};

    cue.Play();
    Step(2);
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(other.LocalPosition(), {0, 0, 0}));
    Step(2);
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 4, 0}));
    EXPECT_TRUE(Near(other.LocalPosition(), {0, 2, 0}));
    // After delays only the track it returns: the original still lasts 0.4 s, while the cue runs
    // to 0.2 + 0.4.
    EXPECT_EQ(early.Duration(), 0.4F);
    EXPECT_EQ(cue.Length(), 0.6F);
}

TEST_F(CueTest, TwoCuesShareOneRestAndNeitherUndoesTheOther) {
    body.SetLocalScale({});
    Cue& hide = root.Add<Cue>();
    cue.tracks = {Track::Scale(body, Ramp(0.2F, 1, 0.4F))};
    hide.tracks = {Track::Scale(body, Ramp(1, 0, 0.4F))};

    for (int round = 0; round < 3; ++round) {
        hide.Play();
        Step(2);
        // The body is now at half scale because of hide. Were that taken for its rest, cue would
        // start at 0.5 * 0.2 = 0.1 instead of 0.2, and the error would grow with each round.
        cue.Reset();
        cue.Play();
        // Stopping the cue that no longer has the last word must leave the newer pose alone.
        hide.Stop();
        EXPECT_TRUE(Near(body.LocalScale(), Vec3(0.2F)));
        Step(5);
        EXPECT_TRUE(Near(body.LocalScale(), Vec3(1)));
    }
}

TEST_F(CueTest, WhereCodePutsTheObjectBecomesItsRest) {
    cue.tracks = {Track::Move(body, Axis::Up, Ramp(1, 1, 9))};
    cue.Play();
    // The write replaces the offset of 1 as well. The next frame takes the new position as the
    // rest and adds the offset again, so Stop returns to this position and not to the origin.
    body.SetLocalPosition({7, 0, 0});
    Step();
    EXPECT_TRUE(Near(body.LocalPosition(), {7, 1, 0}));
    cue.Stop();
    EXPECT_TRUE(Near(body.LocalPosition(), {7, 0, 0}));
}

TEST_F(CueTest, APooledObjectComesBackWithoutTheLookOfItsLastLife) {
    auto& mesh = body.AddChild("Head").Add<MeshRenderer>();
    mesh.tint = {1, 0.5F, 0.5F, 0.8F};
    SceneObject& halo = root.AddChild("Halo");
    halo.SetActive(false);
    // Tracks on the body reach the renderer of its child. The tint multiplies by channel and the
    // fade scales its alpha: 0.5 * 0.5 = 0.25 for green and 0.8 * 0.5 = 0.4 for alpha.
    cue.tracks = {Track::Flash(body, Ramp(1, 0, 1)), Track::Tint(body, {{0, {0.5F, 0.5F, 1}}}),
                  Track::Fade(body, {{0, 0.5F}}), Track::Show(halo)};
    cue.sounds = {{Hum}};
    cue.Completed.Add([] { ADD_FAILURE(); });

    cue.Play();
    EXPECT_EQ(mesh.flash, 1);
    EXPECT_EQ(mesh.tint, (Colour{0.5F, 0.25F, 0.5F, 0.4F}));
    EXPECT_TRUE(halo.IsActive());
    // Switching off ends the play without completing it. The run of 2 s afterwards outlasts the
    // flash of 1 s, so a play that had resumed would report completion and fail the test.
    root.SetActive(false);
    root.SetActive(true);
    Run(2);
    EXPECT_EQ(mesh.flash, 0);
    EXPECT_EQ(mesh.tint, (Colour{1, 0.5F, 0.5F, 0.8F}));
    EXPECT_FALSE(halo.IsActive());
    EXPECT_TRUE(Audio::Find(Hum).IsPlaying()) << "A sound rings out";
}

TEST_F(CueTest, ALoopRepeatsItsStepsUntilItIsStopped) {
    auto& sparks = body.Add<ParticleSystem>(ParticleDefinition{.burst = 1, .life = 99.0F});
    cue.particles = {{sparks, 0.25F}};
    cue.sounds = {{.clip = Hum, .at = 0.25F}};
    cue.seconds = 0.5F;
    cue.loop = true;

    cue.Play();
    Step(2);
    EXPECT_FALSE(sparks.IsAlive());
    // By 1.6 s the step at 0.25 s has come round at 0.25, 0.75 and 1.25. The particle's life of 99
    // s keeps all three countable.
    Step(14);
    EXPECT_EQ(sparks.ParticleCount(), 3);
    EXPECT_EQ(Audio::Playing(AudioTrack::Sfx).size(), 3U);
    cue.Stop();
    Step(10);
    EXPECT_EQ(sparks.ParticleCount(), 3);
    // The hums last 5 s and would still be sounding here, so it is Stop that silences them.
    // Particles already out stay.
    EXPECT_TRUE(Audio::Playing(AudioTrack::Sfx).empty());
}

TEST_F(CueTest, OnlyAPlayWithAValueShowsANumber) {
    cue.number = FloatingNumberStyle{};
    cue.Play();
    cue.Play({1, 2, 3}, 42);
    EXPECT_THAT(FloatingNumbers::Showing(), ::testing::ElementsAre("42"));
}

TEST_F(CueTest, AUiOffsetSurvivesAResizeAndAPanelFadesAsAWhole) {
    root.Add<Canvas>();
    auto& panel = body.Add<RectTransform>();
    panel.Place(Anchor::TopRight, {-60, -60}, {100, 100});
    auto& icon = body.AddChild("Icon").Add<Image>();
    cue.tracks = {Track::Move(body, Axis::Up, Ramp(300, 0, 1)), Track::Fade(body, Ramp(0, 1, 1)),
                  Track::Tint(icon.Object(), {{0, Colours::Black}})};

    cue.Play();
    Step(5);
    // The test adds no CanvasGroup itself. Fading through one lets the icon keep its own opaque
    // colour while the panel is at half alpha.
    EXPECT_NEAR(body.Get<CanvasGroup>()->alpha, 0.5F, 1e-4F);
    EXPECT_EQ(icon.colour, Colours::Black);
    Screen::Current().width = 777;
    Screen::Current().height = 1333;
    Step(10);
    // The offset has run down to 0, leaving the anchored place on the new screen: 777 - 60 and
    // 1333 - 60.
    EXPECT_TRUE(Near(body.Position(), {717, 1273, 0}, 0.01F));
}

}  // namespace
