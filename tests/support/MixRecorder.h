#pragma once

#include <filesystem>
#include <functional>

#include "engine/audio/AudioOutput.h"

/// Opens the run's real sound output on a driver that writes the mix to a file, and listens to that.
class MixRecorder {
public:
    MixRecorder();
    ~MixRecorder();

    /// The loudest sample on each side over a stretch of the mix, once earlier changes have settled.
    /// `frame` is called a few times first, which starts the clips that had to be synthesised.
    Engine::StereoGain Listen(const std::function<void()>& frame) const;

private:
    /// Gives the file's size once it has grown by that much sound.
    std::uintmax_t Await(float seconds) const;

    std::filesystem::path m_file;
};
