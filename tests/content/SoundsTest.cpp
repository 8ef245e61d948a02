/*
 * Checks the game's sound clips twice over: as rendered samples and as heard through the mixer.
 * The first tests render each clip and count the steps in the music's note lines, with no game
 * running. The last one plays the clips through the audio controller and listens to the mix while
 * the music and sound switches change places.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "game/data/NewAudioController.h"
#include "support/EngineTest.h"
#include "support/MixRecorder.h"

using namespace Engine;

namespace {

TEST(SoundsTest, EveryClipOfTheGameIsAudibleAndEndsOrLoopsWithoutAClick) {
    // A structured binding has to name every member, so a new clip in the bank stops the compile
    // until it is covered here.
    const auto& [a, b, c, d, e, f, g, h, i, j, k] = SoundBank::GameClips();
    for (const AudioClip& clip : {a, b, c, d, e, f, g, h, i, j, k}) {
        ASSERT_TRUE(clip);
        const std::vector<float> samples = Synth::Render(clip.Definition());
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.6F; })) << clip.Name();
        EXPECT_GT(std::ranges::max(samples), 0.05F) << clip.Name();
        // A loop jumps from its last sample to its first, and a jump in level is heard as a click.
        EXPECT_NEAR(samples.back(), samples.front(), 0.02F) << clip.Name();
    }
}

// A bar with a step too few or too many would put its line out of time with the others.
TEST(SoundsTest, EveryLineOfTheMusicFillsItsLoop) {
    for (const AudioClip& music : {SoundBank::GameClips().BgmMain, SoundBank::GameClips().BgmBattle}) {
        for (const Tone& line : music.Definition().tones) {
            // Notes are parted by spaces, and a bar line brings one space of its own that is no
            // step. "a b | c d" has 4 spaces and 1 bar line, and 1 is added for the last note,
            // which no space follows: 4 steps.
            const auto steps = std::ranges::count(line.notes, ' ') - std::ranges::count(line.notes, '|') +
                               (line.notes.ends_with(' ') ? 0 : 1);
            EXPECT_NEAR(static_cast<float>(steps * line.repeats) * line.step, music.Length(), 1e-3F) << line.notes;
        }
    }
}

using GameMixTest = EngineTest;

// Each clip of the game, played as the game plays it, answers to its own switch and to no other.
TEST_F(GameMixTest, TheSwitchesSilenceEveryClipOfTheGame) {
    MixRecorder mix;
    const auto loudness = [&] { return mix.Listen([this] { Step(); }).left; };
    const auto& [a, b, c, d, e, f, g, h, i, j, fire] = SoundBank::GameClips();
    // Pointers into the bank let the loop tell by address which clips are music and which one is
    // the shot.
    for (const AudioClip* clip : {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &fire}) {
        SCOPED_TRACE(clip->Name());
        const bool isMusic = clip == &a || clip == &b;
        // What the previous clip left playing would otherwise be heard in this one's silence.
        for (const AudioTrack track : {AudioTrack::Music, AudioTrack::Sfx, AudioTrack::UI}) Audio::FreeTrack(track);
        NewAudioController::SetMusicState(!isMusic);
        NewAudioController::SetSoundState(isMusic);
        if (isMusic) {
            NewAudioController::PlayBgm(*clip);
        } else if (clip == &fire) {
            NewAudioController::PlaySfx(*clip, {}, {}, true);
        } else {
            NewAudioController::PlayUI(*clip, true);
        }
        EXPECT_EQ(loudness(), 0);

        // The clip is not played again. It started while it was silenced, and turning its switch
        // on has to make the same playback heard.
        NewAudioController::SetMusicState(isMusic);
        NewAudioController::SetSoundState(!isMusic);
        EXPECT_GT(loudness(), 0.001F);  // Some ring softly for most of their length.
    }
}

}  // namespace
