#pragma once

#include "engine/audio/Audio.h"

/// The game's way to its music, sounds and vibration, under the player's three switches.
class NewAudioController {
public:
    NewAudioController() = delete;

    /// Applies the saved switches, and starts the menu's or the battle's music from its beginning.
    static void Init(bool isMain);

    static void SetMusicState(bool isMusicOn);
    /// Covers effects and interface sounds.
    static void SetSoundState(bool isSoundOn);
    static void SetVibrationState(bool isVibrateOn);

    /// Replaces whatever music is playing.
    static void PlayBgm(const Engine::AudioClip& clip, float volume = 1);
    static Engine::Voice PlaySfx(const Engine::AudioClip& clip, Engine::Vec3 location,
                                 Engine::Ref<Engine::SceneObject> attachToTransform = {}, bool isLoop = false);
    /// Every interface sound comes with a light tap.
    static void PlayUI(const Engine::AudioClip& clip, bool isLoop = false);
    static void ClickBtn();
    static void VibrateDefault();

    static void StopAudio(const Engine::AudioClip& clip);
    static void StopAudio(Engine::Voice source);
};
