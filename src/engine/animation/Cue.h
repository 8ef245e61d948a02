#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/audio/Audio.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/FloatingNumbers.h"

namespace Engine {

class ParticleSystem;

struct CueSound {
    AudioClip clip;
    float at = 0;  ///< Seconds into the cue.
    float volume = 1;
    AudioTrack track = AudioTrack::Sfx;
};

struct CueParticles {
    Ref<ParticleSystem> system;
    float at = 0;  ///< Seconds into the cue.
};

/// A piece of authored feedback that code only has to start. It costs nothing while it is idle.
///
///     auto& cue = root.Add<Cue>();
///     cue.tracks = {Track::Flash(body, Ramp(1, 0, 0.15F))};
///     cue.sounds = {{Thud}};
///     cue.particles = {{sparks}};
///
/// At its end it holds the last pose. Switching it or its object off resets it.
class Cue : public Component {
public:
    std::vector<Track> tracks;
    std::vector<CueSound> sounds;
    std::vector<CueParticles> particles;
    std::optional<FloatingNumberStyle> number;  ///< How the value given to `Play` is shown, if at all.
    float seconds = 0;  ///< Makes it last longer than its tracks and the start of its last sound or particles.
    bool loop = false;
    bool realTime = false;  ///< Runs on while the game is paused.
    bool playOnEnable = false;

    /// Raised when it runs to its end; not when it is stopped.
    Signal<> Completed;

    /// Starts from the beginning, whose pose, sounds and particles are there when this returns.
    /// A cue that is switched off plays only those sounds.
    void Play();
    /// As `Play`, and shows `value` as a floating number at that point of the world.
    void Play(Vec3 position, float value);
    /// Cuts off its sounds and ends its emission. If it was playing, what it moved goes back to rest.
    void Stop();
    /// Ends it and puts what it moved back to rest, also after it has finished. Sounds ring out.
    void Reset();
    bool IsPlaying() const { return m_playing; }
    float Length() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Begin(Vec3 position);
    /// Shows the pose of the present time, and starts what has fallen due since `from`.
    void Advance(float from);
    // These start what is due after `from` and up to `to`.
    void StartSounds(float from, float to);
    void StartParticles(float from, float to) const;
    void StopParticles() const;

    std::vector<Voice> m_voices;
    Vec3 m_position{};  ///< Where its sounds come from.
    float m_time = 0;
    float m_length = 0;
    bool m_playing = false;
    bool m_posed = false;  ///< Whether it has played since it was last reset.
};

}  // namespace Engine
