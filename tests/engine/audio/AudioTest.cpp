/*
 * Checks sound at two levels: samples rendered straight from a definition, and voices started
 * through Audio while frames advance. Rendered samples are judged by their measured pitch and the
 * mixed output by its peaks. Voice is a handle that may outlive its sound, so the tests keep old
 * ones to see what they still reach.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/MixRecorder.h"

using namespace Engine;

namespace {

AudioClip Hum(float seconds, float peak = 0.5F) {
    // With no decay the tone holds its level throughout, so a peak or a pitch can be measured
    // anywhere in it.
    return {"Hum", {.tones = {{.seconds = seconds, .decay = 0}}, .peak = peak}};
}

/// By its upward crossings of zero between two times.
float PitchOf(const std::vector<float>& samples, float from, float to) {
    int crossings = 0;
    for (auto i = std::size_t(from * Synth::SampleRate); i < std::size_t(to * Synth::SampleRate); ++i) {
        crossings += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    }
    return static_cast<float>(crossings) / (to - from);
}

TEST(SynthTest, NotesSoundAtTheirPitchAndTime) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        const SoundDefinition line{
            .tones = {{.wave = wave, .seconds = 0.5F, .decay = 0, .notes = "A4 . | C#5 - Bb2", .step = 0.5F}}};
        const std::vector<float> samples = Synth::Render(line);
        EXPECT_FLOAT_EQ(Synth::Length(line), 2.5F);
        EXPECT_NEAR(PitchOf(samples, 0, 0.49F), 440, 3);
        EXPECT_EQ(PitchOf(samples, 0.51F, 0.99F), 0);
        EXPECT_NEAR(PitchOf(samples, 1, 1.99F), 554.4F, 3);
        EXPECT_NEAR(PitchOf(samples, 2, 2.49F), 116.5F, 3);
    }
    // A bad note is reported when the clip is made, not when it is first played.
    EXPECT_THROW(AudioClip("Typo", {.tones = {{.notes = "A4 H4"}}}), std::invalid_argument);
}

TEST(SynthTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    // The tone runs from 0.5 s to 1.25 s, so its last 0.25 s is folded onto the start of the
    // one-second loop. The pitch is measured inside that part.
    const std::vector<float> samples = Synth::Render({.tones = {{.at = 0.5F, .seconds = 0.75F}}, .loopSeconds = 1});
    EXPECT_EQ(samples.size(), std::size_t{Synth::SampleRate});
    EXPECT_NEAR(PitchOf(samples, 0, 0.2F), 440, 6);
}

using AudioTest = EngineTest;

TEST_F(AudioTest, AVoiceLastsItsClipInRealTimeAndALoopLastsWithItsObject) {
    SceneObject& engine = SceneObject::Create("Engine");
    // Voices ignore the time scale, so the clip of 1 s still ends between 0.9 s and 1.1 s.
    Time::SetScale(0);
    const Voice once = Audio::Play(Hum(1));
    const Voice loop = Audio::Play(Hum(1), {.follow = engine, .loop = true});
    engine.SetPosition({4, 0, 0});
    Run(0.9F);
    EXPECT_TRUE(once.IsPlaying());
    Run(0.2F);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(loop.Options().position, Vec3(4, 0, 0));
    engine.Destroy();
    Step(2);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(AudioTest, ACrowdOfEffectsIsRationedAndNeverTakesTheMusicsChannel) {
    const Voice music = Audio::Play(Hum(9), PlayOptions::ForMusic());
    const AudioClip hit = Hum(9);
    const Voice first = Audio::Play(hit);
    // A second play of a clip in the same frame returns the voice already started instead of
    // doubling its loudness.
    EXPECT_EQ(Audio::Play(hit), first);
    for (int frame = 0; frame < 60; ++frame) {
        Audio::Play(hit);
        Step();
    }
    // The clip lasts 9 s, so none of the 60 plays has ended by itself: a limit for each clip keeps
    // four.
    EXPECT_EQ(Audio::Playing(AudioTrack::Sfx).size(), 4U);

    Voice last;
    // Each call makes a new clip, so the limit for one clip does not apply and the sounds compete
    // for channels until the first hit loses its own.
    for (int kind = 0; kind < 100; ++kind) last = Audio::Play(Hum(9));
    const std::size_t playing = Audio::Playing(AudioTrack::Sfx).size();
    first.Stop();
    EXPECT_EQ(Audio::Playing(AudioTrack::Sfx).size(), playing)
        << "An old handle must not reach its channel's new sound";
    EXPECT_TRUE(last.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, ThirtyLoudHitsAtOnceDoNotClip) {
    MixRecorder mix;
    // Thirty peaks of 0.9 would add up to 27. The mix must stay below full scale yet remain louder
    // than 0.9, so turning everything down is no answer.
    for (int hit = 0; hit < 30; ++hit) Audio::Play(Hum(5, 0.9F));
    const StereoGain peak = mix.Listen([this] { Step(); });
    EXPECT_GT(peak.left, 0.9F);
    EXPECT_LT(peak.left, 0.99F);
}

TEST_F(AudioTest, ASourceIsHeardFromItsSideAndFallsSilentWithItsObject) {
    MixRecorder mix;
    SceneObject::Create("Ears").Add<AudioListener>();
    auto& source = SceneObject::Create("Source").Add<AudioSource>();
    source.Object().SetPosition({10, 0, 0});
    source.clip = Hum(1);
    source.loop = source.positional = true;
    source.Play();
    // The volume is set after Play and has to reach the sounding voice: 0.5 * 0.5 = 0.25 in the
    // right ear.
    source.SetVolume(0.5F);
    const StereoGain peak = mix.Listen([this] { Step(); });
    EXPECT_NEAR(peak.right, 0.25F, 0.01F);
    EXPECT_LT(peak.left, 0.1F);

    source.Object().SetActive(false);
    EXPECT_EQ(mix.Listen([this] { Step(); }).right, 0);
}

}  // namespace
