#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

enum class AudioTrack : std::uint8_t { Music, Sfx, UI };

struct PlayOptions {
    AudioTrack track = AudioTrack::Sfx;
    std::optional<Vec3> position;  ///< In the world; it pans the sound. None is in the middle.
    Ref<SceneObject> follow;       ///< Replaces `position` while it exists. A loop ends with it.
    bool loop = false;
    float volume = 1;  ///< From 0 to 1.

    static PlayOptions ForMusic() { return {.track = AudioTrack::Music, .loop = true}; }
    static PlayOptions ForSfx() { return {.track = AudioTrack::Sfx}; }
    static PlayOptions ForUI() { return {.track = AudioTrack::UI}; }
};

/// One playing of a clip. This is a handle: it may be dropped, and once the sound is over it does nothing.
class Voice {
public:
    Voice() = default;
    explicit Voice(std::uint64_t id) : m_id(id) {}

    /// Older voices come first.
    auto operator<=>(const Voice&) const = default;

    bool IsPlaying() const;
    /// Ends the sound and frees its channel.
    void Stop() const;
    void SetVolume(float volume) const;

    // These give none, the default options and 0 once it is over.
    AudioClip PlayingClip() const;
    PlayOptions Options() const;
    float SecondsPlayed() const;

private:
    std::uint64_t m_id = 0;
};

/// The sound manager. It keeps its books in real time, the same with a device as without, and across scenes.
namespace Audio {

/// Sends the run's sound to the system's device. Where there is none this returns false, and the game is silent.
bool OpenDevice();

/// Effects are rationed so that a crowd stays clear: a clip that has only just started is not started again
/// (its voice is returned), and too many of one clip, or of all, end the oldest.
Voice Play(const AudioClip& clip, const PlayOptions& options = {});

/// Sounds on a muted track run on unheard.
void SetMuted(AudioTrack track, bool muted);
bool IsMuted(AudioTrack track);
/// Stops every sound on the track.
void FreeTrack(AudioTrack track);

/// The oldest voice that plays the clip; a default one when there is none.
Voice Find(const AudioClip& clip);
/// Oldest first.
std::vector<Voice> Playing(AudioTrack track);

namespace Detail {
/// Once a frame: retires the voices that are over and moves those that follow an object.
void Advance();
}  // namespace Detail

}  // namespace Audio
}  // namespace Engine
