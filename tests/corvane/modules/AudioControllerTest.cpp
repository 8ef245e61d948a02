/*
 * Checks how music and sounds share a fixed set of sources. The tests either start the controller
 * as a module, through StartWith, or own one and initialise it on a host object. Playback goes
 * through static calls, and its outcome is read from the engine's list of playing sounds or from
 * the controller's lists of active sources.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/audio/AudioController.h"
#include "corvane/modules/init/PrefsSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"

using namespace Corvane;
using namespace Engine;
using ::testing::AnyOf;

namespace {

AudioClip Hum(std::string_view name, float seconds = 1) { return {name, {.tones = {{.seconds = seconds}}}}; }

class AudioControllerTest : public ModulesTest {
protected:
    SceneObject& StartWith(const std::optional<AudioSettings>& settings) {
        return Start([=](Initialiser& initialiser) {
            initialiser.AddModule<AudioControllerInitModule>().audioSettings = settings;
        });
    }

    const AudioSettings settings{.music = {Hum("Menu"), Hum("Game")}};
};

TEST_F(AudioControllerTest, OneMusicLoopsAtTheStoredVolumeThroughScenes) {
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, 0.5F);
    SceneObject& host = StartWith(settings);
    LoadScene("Next");
    // The clips last one second, so music that still plays after three has looped.
    Run(3);
    EXPECT_EQ(host.GetAll<AudioSource>().size(), 4);
    EXPECT_EQ(AudioListener::Current()->Object().Name(), "[AUDIO LISTENER]");
    EXPECT_THAT(Audio::Playing(AudioTrack::Music).at(0).PlayingClip().Name(), AnyOf("Menu", "Game"));

    AudioController second;
    // The refused controller must not put its empty settings in place of the first one's, which
    // PlayMusic below still uses.
    second.Initialise(AudioSettings{}, host);
    EXPECT_TRUE(Logged("[Audio Controller]: Module already exists!"));

    AudioController::PlayMusic(AudioController::Music().gameMusic, 0.5F);
    const auto music = Audio::Playing(AudioTrack::Music);
    ASSERT_EQ(music.size(), 1);
    EXPECT_EQ(music[0].PlayingClip().Name(), "Game");
    // The stored volume of 0.5 times the requested 0.5.
    EXPECT_EQ(music[0].Options().volume, 0.25F);
}

TEST_F(AudioControllerTest, EachSharedSourceIsListedAsPlayingMusicOrASound) {
    // No audio module is added here, so the controller below is the first to initialise.
    SceneObject& host = Start([](Initialiser&) {});
    AudioController controller;
    EXPECT_TRUE(controller.CustomSources().empty());
    EXPECT_TRUE(controller.ActiveCustomSourcesCases().empty());
    controller.Initialise(settings, host);
    EXPECT_EQ(controller.AudioSources().size(), 4);
    EXPECT_TRUE(controller.ActiveMusicSources().empty());
    EXPECT_TRUE(controller.ActiveSoundSources().empty());

    AudioController::PlayMusic(Hum("Menu"));
    AudioController::PlaySound(Hum("Click", 0.05F));
    // New music takes the place of the old but leaves the click playing.
    AudioController::PlayMusic(Hum("Game"));
    ASSERT_EQ(controller.ActiveMusicSources().size(), 1);
    EXPECT_EQ(controller.ActiveMusicSources()[0]->clip.Name(), "Game");
    ASSERT_EQ(controller.ActiveSoundSources().size(), 1);
    EXPECT_EQ(controller.ActiveSoundSources()[0]->clip.Name(), "Click");

    Run(0.5F);
    AudioController::PlaySound(Hum("Boom"));
    ASSERT_EQ(controller.ActiveSoundSources().size(), 1);  // The click has ended.
    EXPECT_EQ(controller.ActiveSoundSources()[0]->clip.Name(), "Boom");
    EXPECT_EQ(Audio::Playing(AudioTrack::Music).size(), 1);
}

TEST_F(AudioControllerTest, WithoutSettingsNothingIsSetUp) {
    const SceneObject& host = StartWith(std::nullopt);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Audio Settings is NULL!")));
    // With no source set up, the request is dropped.
    AudioController::PlayMusic(Hum("Menu"));
    EXPECT_FALSE(host.Get<AudioSource>());
    EXPECT_TRUE(Audio::Playing(AudioTrack::Music).empty());
}

TEST_F(AudioControllerTest, AClipIsRefusedDuringItsDelayButNotInTheNextScene) {
    StartWith(settings);
    const AudioClip click = Hum("Click", 0.05F);
    const auto playsAfter = [&](float seconds) {
        Run(seconds);
        // The runs outlast the clip of 0.05 s, so a playing clip means that this very request was
        // accepted.
        AudioController::PlaySound(click, 1, 1);
        return Audio::Find(click).IsPlaying();
    };
    EXPECT_TRUE(playsAfter(10));
    EXPECT_FALSE(playsAfter(0.5F));
    // One second has passed since the last accepted request; the refused one did not start the
    // delay anew.
    EXPECT_TRUE(playsAfter(0.5F));
    LoadScene("Next");
    EXPECT_TRUE(playsAfter(0.5F));
}

}  // namespace
