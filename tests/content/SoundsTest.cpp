#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/SoundBank.h"
#include "engine/audio/Synth.h"

using namespace Engine;

namespace {

TEST(SoundsTest, EveryClipOfTheGameIsAudibleAndEndsOrLoopsWithoutAClick) {
    const auto& [a, b, c, d, e, f, g, h, i, j, k] = SoundBank::GameClips();
    for (const AudioClip& clip : {a, b, c, d, e, f, g, h, i, j, k}) {
        ASSERT_TRUE(clip);
        const std::vector<float> samples = Synth::Render(clip.Definition());
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.6F; })) << clip.Name();
        EXPECT_GT(std::ranges::max(samples), 0.05F) << clip.Name();
        EXPECT_NEAR(samples.back(), samples.front(), 0.02F) << clip.Name();
    }
}

// A bar with a step too few or too many would put its line out of time with the others.
TEST(SoundsTest, EveryLineOfTheMusicFillsItsLoop) {
    for (const AudioClip& music : {SoundBank::GameClips().BgmMain, SoundBank::GameClips().BgmBattle}) {
        for (const Tone& line : music.Definition().tones) {
            const auto steps = std::ranges::count(line.notes, ' ') - std::ranges::count(line.notes, '|') +
                               (line.notes.ends_with(' ') ? 0 : 1);
            EXPECT_NEAR(static_cast<float>(steps * line.repeats) * line.step, music.Length(), 1e-3F) << line.notes;
        }
    }
}

}  // namespace
