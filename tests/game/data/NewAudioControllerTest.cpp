/*
 * Plays sounds through the audio controller and checks the resulting mix, the voices that are
 * running and the vibration taps. The fixture loads GameData and puts steady test clips into a
 * DataConfig before any test calls the controller's Init. Settings are changed before Init or
 * through the controller's own switches, and the results are read from the engine's audio and the
 * recording haptics.
 */
#include "engine/audio/Synth.h"
#include "engine/services/Haptics.h"
#include "game/data/DataConfig.h"
#include "game/data/GameData.h"
#include "game/data/NewAudioController.h"
#include "support/EngineTest.h"
#include "support/MixRecorder.h"

using namespace Engine;

namespace {

// Without decay the tone holds its level, so the loudness of a mix tells which clips are heard:
// 0.1 for music, 0.3 for an effect.
AudioClip Hum(std::string_view name, float peak) {
    return {name, {.tones = {{.seconds = 1, .decay = 0}}, .peak = peak}};
}

class NewAudioControllerTest : public EngineTest {
protected:
    NewAudioControllerTest() {
        GameData::Init();
        Template("Config", [this](SceneObject& root) { root.Add<DataConfig>().audioData = clips; }).Instantiate();
    }

    // Members are initialised before the constructor's body runs, so the clips are ready when it
    // copies them into the DataConfig.
    const AudioData clips{.BgmMain = Hum("Menu", 0.1F),
                          .BgmBattle = Hum("Battle", 0.1F),
                          .UIButton = Hum("Button", 0.3F),
                          .Game_Skill_Roll = Hum("Roll", 0.3F),
                          .game_fire_hit = Hum("Fire", 0.3F)};
    RecordingHaptics& haptics = Haptics::Use<RecordingHaptics>();
};

TEST_F(NewAudioControllerTest, TheSwitchesMuteTheRealMix) {
    MixRecorder mix;
    const auto loudness = [&] { return mix.Listen([this] { Step(); }).left; };
    GameData::SetIsMusicOn(false);
    GameData::SetIsSfxOn(false);
    NewAudioController::Init(true);
    NewAudioController::PlayUI(clips.Game_Skill_Roll, true);
    // Music, roll and fire all start while muted. They must keep running in silence, since the
    // switches below make them audible without starting them again.
    const Voice fire = NewAudioController::PlaySfx(clips.game_fire_hit, {}, {}, true);
    EXPECT_EQ(loudness(), 0);

    NewAudioController::SetMusicState(true);
    EXPECT_NEAR(loudness(), 0.1F, 0.005F) << "The music alone";

    NewAudioController::SetMusicState(false);
    NewAudioController::SetSoundState(true);
    // Stopped by its voice, while the roll is later stopped by its clip. With the fire still
    // playing, the mix would be louder than the roll's 0.3.
    NewAudioController::StopAudio(fire);
    EXPECT_NEAR(loudness(), 0.3F, 0.005F) << "The roll alone";

    NewAudioController::StopAudio(clips.Game_Skill_Roll);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(NewAudioControllerTest, InitReplacesTheMusicAndStoppingASilentClipStopsNothing) {
    NewAudioController::Init(false);
    // The clip lasts one second, so music still playing after 3.5 must be looping.
    Run(3.5F);
    EXPECT_TRUE(Audio::Find(clips.BgmBattle).IsPlaying());

    NewAudioController::Init(true);
    NewAudioController::StopAudio(clips.Game_Skill_Roll);
    const std::vector<Voice> music = Audio::Playing(AudioTrack::Music);
    // One voice on the music track shows that the battle music was replaced, not joined; zero
    // seconds played shows that the menu music has just started.
    ASSERT_EQ(music.size(), 1U);
    EXPECT_EQ(music[0].PlayingClip(), clips.BgmMain);
    EXPECT_EQ(music[0].SecondsPlayed(), 0);
}

TEST_F(NewAudioControllerTest, InterfaceSoundsTapWheneverVibrationIsOn) {
    GameData::SetIsSfxOn(false);
    NewAudioController::Init(true);
    NewAudioController::ClickBtn();
    NewAudioController::PlaySfx(clips.game_fire_hit, {});
    // The click taps although sound effects are off, and the battle effect does not tap at all.
    EXPECT_EQ(haptics.taps, 1);

    GameData::SetIsVibrationOn(false);
    NewAudioController::Init(true);
    NewAudioController::PlayUI(clips.Game_Skill_Roll);
    EXPECT_EQ(haptics.taps, 1);
    EXPECT_EQ(Audio::Find(clips.Game_Skill_Roll).Options().track, AudioTrack::UI);
}

}  // namespace
