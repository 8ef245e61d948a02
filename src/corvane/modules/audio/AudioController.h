#pragma once

#include <optional>
#include <vector>

#include "corvane/modules/audio/AudioSettings.h"
#include "corvane/modules/init/Initialiser.h"

namespace Engine {
class AudioSource;
}

namespace Corvane {

/// A clip that may not start again yet.
struct AudioMinDelayData {
    AudioMinDelayData(int audioHash, float delay);

    int audioHash;
    float enableTime;  ///< Seconds since the scene was loaded.
};

/// A custom source in use, and whether it plays music.
struct AudioCase {
    Engine::Ref<Engine::AudioSource> source;
    bool isMusic = false;
};

/// Plays clips on a set of sources, at the stored volume. Until one has been initialised, nothing plays.
/// The game's own sound goes through `NewAudioController` instead.
class AudioController : public Engine::Handled {
public:
    enum class AudioType { Music, Sound };

    /// To begin with; more are added when all are busy.
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;

    /// Puts the sources on `targetObject`. Tweens must have been started.
    void Initialise(const std::optional<AudioSettings>& settings, Engine::SceneObject& targetObject);
    static void CreateAudioListener();

    static const Corvane::Music& Music();
    static const Corvane::Sounds& Sounds();
    static bool IsVibrationEnabled();

    static void PlayRandomMusic();
    /// Loops the clip in place of any other music.
    static void PlayMusic(const Engine::AudioClip& clip, float volumePercentage = 1);
    /// The same clip is then refused for `minDelay` seconds.
    static void PlaySound(const Engine::AudioClip& clip, float volumePercentage = 1, float minDelay = 0);

    using Sources = std::vector<Engine::Ref<Engine::AudioSource>>;
    /// The shared sources: those that `Initialise` makes, and one more each time all are busy.
    const Sources& AudioSources() const { return audioSources; }
    // The shared sources that play a sound, and music. One whose clip has ended is dropped when the next starts.
    const Sources& ActiveSoundSources() const { return activeSoundSources; }
    const Sources& ActiveMusicSources() const { return activeMusicSources; }
    /// Sources kept apart from the shared ones, for callers that play on them in their own way, and those in
    /// use. The controller does not lend any yet, so both stay empty.
    const Sources& CustomSources() const { return customSources; }
    const std::vector<AudioCase>& ActiveCustomSourcesCases() const { return activeCustomSourcesCases; }

private:
    Engine::AudioSource& AddSource();
    Engine::AudioSource& FreeSource();
    void Play(const Engine::AudioClip& clip, AudioType type, float volumePercentage);

    Engine::ObjectRef m_target;
    Sources audioSources;
    Sources activeSoundSources;
    Sources activeMusicSources;
    Sources customSources;
    std::vector<AudioCase> activeCustomSourcesCases;
};

class AudioControllerInitModule : public InitModule {
public:
    std::optional<AudioSettings> audioSettings;
    bool playRandomMusic = true;

    AudioControllerInitModule() : InitModule("Audio Controller") {}

    void CreateComponent(Initialiser& initialiser) override;

private:
    AudioController m_controller;
};

}  // namespace Corvane
