/*
 * Passes the game's sound and vibration requests on to the engine. Playback starts from the
 * options preset for its track and overrides only what the caller chose. Init reads the three
 * switches from GameData, while the setters change the engine alone, so a choice that should last
 * must also be saved through GameData.
 */
#include "game/data/NewAudioController.h"

#include "engine/services/Haptics.h"
#include "game/data/DataConfig.h"
#include "game/data/GameData.h"

using namespace Engine;

void NewAudioController::Init(bool isMain) {
    SetMusicState(GameData::IsMusicOn());
    SetSoundState(GameData::IsSfxOn());
    SetVibrationState(GameData::IsVibrationOn());
    PlayBgm(isMain ? DataConfig::AudioData().BgmMain : DataConfig::AudioData().BgmBattle);
}

void NewAudioController::SetMusicState(bool isMusicOn) { Audio::SetMuted(AudioTrack::Music, !isMusicOn); }

void NewAudioController::SetSoundState(bool isSoundOn) {
    Audio::SetMuted(AudioTrack::Sfx, !isSoundOn);
    Audio::SetMuted(AudioTrack::UI, !isSoundOn);
}

void NewAudioController::SetVibrationState(bool isVibrateOn) { Haptics::Current().SetEnabled(isVibrateOn); }

// Frees the track before it plays, so asking for the clip that is already on starts it again.
void NewAudioController::PlayBgm(const AudioClip& clip, float volume) {
    Audio::FreeTrack(AudioTrack::Music);
    PlayOptions options = PlayOptions::ForMusic();
    options.volume = volume;
    Audio::Play(clip, options);
}

Voice NewAudioController::PlaySfx(const AudioClip& clip, Vec3 location, Ref<SceneObject> attachToTransform,
                                  bool isLoop) {
    PlayOptions options = PlayOptions::ForSfx();
    options.position = location;
    options.follow = attachToTransform;
    options.loop = isLoop;
    return Audio::Play(clip, options);
}

// The tap follows the vibration switch, not the sound switch, and a looping sound gives just one.
void NewAudioController::PlayUI(const AudioClip& clip, bool isLoop) {
    PlayOptions options = PlayOptions::ForUI();
    options.loop = isLoop;
    Audio::Play(clip, options);
    VibrateDefault();
}

void NewAudioController::ClickBtn() { PlayUI(DataConfig::AudioData().UIButton); }
void NewAudioController::VibrateDefault() { Haptics::Current().LightImpact(); }
void NewAudioController::StopAudio(const AudioClip& clip) { Audio::Find(clip).Stop(); }
void NewAudioController::StopAudio(Voice source) { source.Stop(); }
