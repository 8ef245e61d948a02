#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace Engine {

/// Plays one clip at a time, for as long as it is switched on.
class AudioSource : public Component {
public:
    // These take effect with the next `Play`.
    AudioClip clip;
    AudioTrack track = AudioTrack::Sfx;
    bool loop = false;
    bool positional = false;  ///< Heard from where its object is, instead of from the middle.
    bool playOnEnable = false;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop() { m_voice.Stop(); }
    bool IsPlaying() const { return m_voice.IsPlaying(); }

    float Volume() const { return m_volume; }
    /// From 0 to 1; it takes effect at once.
    void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Voice m_voice;
    float m_volume = 1;
};

/// The ears that sounds with a position are panned for. While none is switched on, the main camera serves.
class AudioListener : public Component {
public:
    /// The one switched on last, or none.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
