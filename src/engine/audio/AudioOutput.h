#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// How loud a channel is on each side, from 0 to 1.
struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
};

/// Where the sound manager's channels are heard. This base class is the silent one.
class AudioOutput {
public:
    static constexpr int ChannelCount = 32;

    virtual ~AudioOutput() = default;

    /// Replaces what the channel is playing. A clip that is still being synthesised starts as soon as it is ready.
    virtual void Start(int /*channel*/, const AudioClip& /*clip*/, bool /*loop*/, StereoGain /*gain*/) {}
    virtual void SetGain(int /*channel*/, StereoGain /*gain*/) {}
    virtual void Stop(int /*channel*/) {}
    /// Once a frame.
    virtual void Update() {}
};

/// The system's sound device, or null where there is none.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace Engine
