#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace Engine {
namespace {

constexpr int Sides = 2;
/// Sample frames mixed at a time: 23 ms.
constexpr int BufferFrames = 1024;
/// A sound that is stopped fades for this long, as a hard cut would click.
constexpr int StopFadeMs = 40;

/// Turns the whole mix down at once when a sample would clip, and lets it back up gently.
class Limiter {
public:
    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            m_gain += (1 - m_gain) * Recovery;
            if (std::abs(sample) * m_gain > Ceiling) m_gain = Ceiling / std::abs(sample);
            sample *= m_gain;
        }
    }

private:
    static constexpr float Ceiling = 0.95F;
    static constexpr float RecoverySeconds = 0.15F;
    static constexpr float Recovery = 1 / (RecoverySeconds * Synth::SampleRate * Sides);

    float m_gain = 1;
};

/// A clip in the mixer's format. It is synthesised on a thread of its own, so that no frame waits for it.
class Recording {
public:
    explicit Recording(const AudioClip& clip) : m_pending(std::async(std::launch::async, RenderStereo, clip)) {}

    /// Null until it is ready.
    Mix_Chunk* Chunk() {
        if (m_pending.valid() && m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            m_samples = m_pending.get();
            m_chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_samples.data()),
                                            static_cast<Uint32>(m_samples.size() * sizeof(float))));
        }
        return m_chunk.get();
    }

private:
    static std::vector<float> RenderStereo(const AudioClip& clip) {
        const std::vector<float> mono = Synth::Render(clip.Definition());
        std::vector<float> stereo(mono.size() * Sides);
        for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = mono[i / Sides];
        return stereo;
    }

    std::future<std::vector<float>> m_pending;
    std::vector<float> m_samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_chunk{nullptr, Mix_FreeChunk};
};

/// The mix is in floats, so that a loud sum reaches the limiter unclipped.
class DeviceOutput : public AudioOutput {
public:
    DeviceOutput() {
        Mix_AllocateChannels(ChannelCount);
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int bytes) {
                static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
            },
            &m_limiter);
    }

    ~DeviceOutput() override {
        Mix_SetPostMix(nullptr, nullptr);
        m_recordings = {};
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const AudioClip& clip, bool loop, StereoGain gain) override {
        Mix_HaltChannel(channel);
        m_waiting[channel] = Request{&RecordingOf(clip), loop, gain};
        StartIfReady(channel);
    }

    void SetGain(int channel, StereoGain gain) override {
        if (m_waiting[channel]) {
            m_waiting[channel]->gain = gain;
        } else {
            Mix_SetPanning(channel, ToByte(gain.left), ToByte(gain.right));
        }
    }

    void Stop(int channel) override {
        m_waiting[channel].reset();
        Mix_FadeOutChannel(channel, StopFadeMs);
    }

    void Update() override {
        for (int channel = 0; channel < ChannelCount; ++channel) StartIfReady(channel);
    }

private:
    struct Request {
        Recording* recording;
        bool loop;
        StereoGain gain;
    };

    static Uint8 ToByte(float gain) { return static_cast<Uint8>(std::lround(gain * 255)); }

    Recording& RecordingOf(const AudioClip& clip) {
        if (!m_recordings.Find(clip)) m_recordings.TryAdd(clip, std::make_unique<Recording>(clip));
        return **m_recordings.Find(clip);
    }

    void StartIfReady(int channel) {
        if (!m_waiting[channel] || !m_waiting[channel]->recording->Chunk()) return;
        const Request request = *std::exchange(m_waiting[channel], std::nullopt);
        // The gain comes first, or a buffer of a muted sound could be heard.
        SetGain(channel, request.gain);
        Mix_Volume(channel, MIX_MAX_VOLUME);
        Mix_PlayChannel(channel, request.recording->Chunk(), request.loop ? -1 : 0);
    }

    Limiter m_limiter;  ///< Used only by the mixer's thread.
    OrderedMap<AudioClip, std::unique_ptr<Recording>> m_recordings;
    std::array<std::optional<Request>, ChannelCount> m_waiting;
};

/// While it lives, standard error goes nowhere.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (m_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        if (m_original < 0) return;
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int m_original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
    // The system's sound libraries print what they fail to find, even when the log is off.
    std::optional<QuietErrors> quiet;
    if (!Log::IsEnabled()) quiet.emplace();

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(Synth::SampleRate, AUDIO_F32SYS, Sides, BufferFrames, nullptr, 0) == 0) {
            return std::make_unique<DeviceOutput>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound: {}", SDL_GetError());
    return nullptr;
}

}  // namespace Engine
