/*
 * Records the mix through SDL's disk driver into a temporary file, and finds its peak by reading
 * back a stretch that was just written. The file's growth serves as the clock: waiting means
 * waiting for more sound, not for time.
 */
#include "support/MixRecorder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Strings.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using SampleFrame = std::array<float, 2>;

}  // namespace

// The process id keeps test runs that go on side by side out of each other's files.
MixRecorder::MixRecorder() : m_file(std::filesystem::temp_directory_path() / Fmt("crystalwatch-mix-{}.raw", getpid())) {
    // SDL takes its driver from the environment, so these have to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "10", 1);  // Milliseconds a buffer: faster than life.
    if (!Audio::OpenDevice()) throw std::runtime_error("The mix cannot be recorded");
}

MixRecorder::~MixRecorder() {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    std::filesystem::remove(m_file);
}

StereoGain MixRecorder::Listen(const std::function<void()>& frame) const {
    for (int i = 0; i < 8; ++i) {
        Await(0.05F);
        frame();
    }
    // Rounded down to a whole stereo frame of 8 bytes, so 1003 becomes 1000; otherwise the samples
    // would be read out of step.
    const std::uintmax_t from = Await(0.1F) / sizeof(SampleFrame) * sizeof(SampleFrame);
    Await(0.2F);

    std::ifstream file(m_file, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    StereoGain peak{0, 0};
    // An incomplete frame at the end fails the read and ends the loop.
    for (SampleFrame sample; file.read(reinterpret_cast<char*>(sample.data()), sizeof sample);) {
        peak = {std::max(peak.left, std::abs(sample[0])), std::max(peak.right, std::abs(sample[1]))};
    }
    return peak;
}

std::uintmax_t MixRecorder::Await(float seconds) const {
    const auto bytes = static_cast<std::uintmax_t>(seconds * Synth::SampleRate) * sizeof(SampleFrame);
    const std::uintmax_t wanted = std::filesystem::file_size(m_file) + bytes;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::filesystem::file_size(m_file) < wanted) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The mixer has stopped");
        std::this_thread::sleep_for(2ms);
    }
    return std::filesystem::file_size(m_file);
}
