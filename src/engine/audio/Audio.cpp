/*
 * Keeps a fixed set of channels and tells the output what to start, stop and adjust. Play first
 * rations repeated effects, then claims a channel and starts a voice there, whose id names both
 * the channel and that one playing. A Voice holds only the id, and each call looks it up again, so
 * a handle to a finished sound finds nothing. Detail::Advance retires finished voices and
 * refreshes the gains of those that follow an object.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Two starts of a clip closer than this are heard as one louder one.
constexpr float ShortestRepeat = 0.05F;
// Counted for each track separately, and without loops.
constexpr int MostVoicesOfAClip = 4;
/// How much quieter the far ear is for a sound straight to one side.
constexpr float PanDepth = 0.8F;

// Freeing a channel resets only `voice`; the clip and options stay behind, so check `voice` before
// relying on them.
struct Channel {
    std::uint64_t voice = 0;  ///< 0 while it is free. The channel's number is the remainder by their count.
    AudioClip clip;
    PlayOptions options;
    double startedAt = 0;  ///< Real time; kept when it is freed.
    bool follows = false;
    StereoGain gain;

    float SecondsPlayed() const { return static_cast<float>(Time::RealNow() - startedAt); }
    // Only these voices count towards a clip's limit, and only these may be cut off to make room.
    // Music and loops are never taken.
    bool IsRationed() const { return voice != 0 && !options.loop && options.track != AudioTrack::Music; }
};

/// From -1, to the listener's left, to 1.
float PanOf(Vec3 position) {
    Ref<Component> ears = AudioListener::Current();
    if (!ears) ears = Camera::Main();
    if (!ears) return 0;
    const Pose& pose = ears->Object().WorldPose();
    // The sine of the angle off the listener's forward plane: 1 straight to the right, 0 ahead or
    // behind, about 0.71 halfway between.
    return Dot(Normalised(position - pose.position), pose.rotation * Axis::Right);
}

struct Mixer {
    std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
    std::array<Channel, AudioOutput::ChannelCount> channels;
    std::array<bool, 3> muted{};
    std::uint64_t plays = 0;

    // Works by address, so the channel must be the array's own element and not a copy.
    int NumberOf(const Channel& channel) const { return static_cast<int>(&channel - channels.data()); }

    Channel* ChannelOf(std::uint64_t voice) {
        // The remainder finds the channel and the full comparison proves that it still plays this
        // voice, not a later one. Id 0 needs its own test, since it would match a free channel 0.
        Channel& channel = channels[voice % channels.size()];
        return voice != 0 && channel.voice == voice ? &channel : nullptr;
    }

    /// The channel with the least key among those that match, or null.
    template <class Match, class Key>
    Channel* Least(Match match, Key key) {
        Channel* least = nullptr;
        for (Channel& channel : channels) {
            if (match(channel) && (!least || channel.*key < least->*key)) least = &channel;
        }
        return least;
    }

    template <class Match>
    Channel* Oldest(Match match) {
        // Ids grow with every start, whichever channel is used, so the least id is the oldest
        // voice.
        return Least([&](const Channel& channel) { return channel.voice != 0 && match(channel); }, &Channel::voice);
    }

    /// The free channel that has had longest to fade out; failing that, the oldest effect's.
    Channel* Claim() {
        // Channels that were never used have a start time of 0 and are picked first.
        Channel* free = Least([](const Channel& channel) { return channel.voice == 0; }, &Channel::startedAt);
        // Null when every channel is held by music or loops; Play then returns a default voice.
        return free ? free : Oldest([](const Channel& channel) { return channel.IsRationed(); });
    }

    /// Makes room for one more voice of the clip, or gives the one that stands in for it.
    Channel* Ration(const AudioClip& clip, AudioTrack track) {
        const auto isSame = [&](const Channel& c) {
            return c.IsRationed() && c.clip == clip && c.options.track == track;
        };
        if (std::ranges::none_of(channels, isSame)) return nullptr;
        Channel* fresh = Oldest([&](const Channel& c) { return isSame(c) && c.SecondsPlayed() < ShortestRepeat; });
        // With four running and none fresh, the fifth start ends the oldest, and Claim finds a
        // free channel afterwards. Returning null means that the caller should start a new voice.
        if (!fresh && std::ranges::count_if(channels, isSame) >= MostVoicesOfAClip) Stop(*Oldest(isSame));
        return fresh;
    }

    StereoGain GainOf(const PlayOptions& options) const {
        // Muting leaves the stored volume alone, so unmuting brings it back.
        const float volume = muted[static_cast<int>(options.track)] ? 0 : Clamp01(options.volume);
        const float pan = options.position ? PanOf(*options.position) * PanDepth : 0;
        // Only the far ear is turned down. At full volume straight to the right, the pan is 0.8,
        // giving 0.2 on the left and 1 on the right, where 1.8 is clamped.
        return {volume * Clamp01(1 - pan), volume * Clamp01(1 + pan)};
    }

    Voice Start(Channel& channel, const AudioClip& clip, PlayOptions options) {
        // Must come before GainOf below, which pans by `position` alone.
        if (options.follow) options.position = options.follow->Position();
        // With 8 channels, the third play on channel 5 gets 3 * 8 + 5 = 29, and 29 % 8 leads back
        // to 5. Counting up before use keeps every id above 0, the mark of a free channel.
        channel = {.voice = ++plays * channels.size() + NumberOf(channel),
                   .clip = clip,
                   .options = options,
                   .startedAt = Time::RealNow(),
                   .follows = bool(options.follow),
                   .gain = GainOf(options)};
        output->Start(NumberOf(channel), clip, options.loop, channel.gain);
        return Voice(channel.voice);
    }

    void Stop(Channel& channel) {
        channel.voice = 0;
        output->Stop(NumberOf(channel));
    }

    void RefreshGain(Channel& channel) {
        const StereoGain gain = GainOf(channel.options);
        // The output hears only of changes, so followers that keep their place cost it nothing.
        if (std::exchange(channel.gain, gain) != gain) output->SetGain(NumberOf(channel), gain);
    }

    void Advance(Channel& channel) {
        PlayOptions& options = channel.options;
        if (!options.loop && channel.SecondsPlayed() >= channel.clip.Length()) {
            channel.voice = 0;  // The device, whose clock is a little behind, plays it to its end.
        } else if (options.follow) {
            options.position = options.follow->Position();
            RefreshGain(channel);
        } else if (channel.follows && options.loop) {
            Stop(channel);
        }
    }
};

Mixer& TheMixer() { return PerRun<Mixer>(); }

}  // namespace

bool Voice::IsPlaying() const { return TheMixer().ChannelOf(m_id) != nullptr; }

void Voice::Stop() const {
    if (Channel* channel = TheMixer().ChannelOf(m_id)) TheMixer().Stop(*channel);
}

void Voice::SetVolume(float volume) const {
    if (Channel* channel = TheMixer().ChannelOf(m_id)) {
        channel->options.volume = volume;
        TheMixer().RefreshGain(*channel);
    }
}

AudioClip Voice::PlayingClip() const { return IsPlaying() ? TheMixer().ChannelOf(m_id)->clip : AudioClip{}; }
PlayOptions Voice::Options() const { return IsPlaying() ? TheMixer().ChannelOf(m_id)->options : PlayOptions{}; }
float Voice::SecondsPlayed() const { return IsPlaying() ? TheMixer().ChannelOf(m_id)->SecondsPlayed() : 0; }

namespace Audio {

bool OpenDevice() {
    std::unique_ptr<AudioOutput> device = OpenDeviceOutput();
    if (!device) return false;
    // Replaced only once a device is there; on failure the earlier output stays in use.
    TheMixer().output = std::move(device);
    return true;
}

Voice Play(const AudioClip& clip, const PlayOptions& options) {
    if (!clip) return {};
    Mixer& mixer = TheMixer();
    if (!options.loop) {
        if (const Channel* standIn = mixer.Ration(clip, options.track)) return Voice(standIn->voice);
    }
    Channel* channel = mixer.Claim();
    return channel ? mixer.Start(*channel, clip, options) : Voice{};
}

void SetMuted(AudioTrack track, bool muted) {
    Mixer& mixer = TheMixer();
    mixer.muted[static_cast<int>(track)] = muted;
    // Running voices need the new gain at once, since Advance refreshes only those that follow an
    // object.
    for (Channel& channel : mixer.channels) {
        if (channel.voice != 0) mixer.RefreshGain(channel);
    }
}

bool IsMuted(AudioTrack track) { return TheMixer().muted[static_cast<int>(track)]; }

void FreeTrack(AudioTrack track) {
    for (const Voice voice : Playing(track)) voice.Stop();
}

Voice Find(const AudioClip& clip) {
    const Channel* found = TheMixer().Oldest([&](const Channel& channel) { return channel.clip == clip; });
    return found ? Voice(found->voice) : Voice{};
}

std::vector<Voice> Playing(AudioTrack track) {
    std::vector<Voice> voices;
    for (const Channel& channel : TheMixer().channels) {
        if (channel.voice != 0 && channel.options.track == track) voices.emplace_back(channel.voice);
    }
    // Channels are reused in no order of age, so the ids have to be sorted.
    std::sort(voices.begin(), voices.end());
    return voices;
}

void Detail::Advance() {
    Mixer& mixer = TheMixer();
    for (Channel& channel : mixer.channels) {
        if (channel.voice != 0) mixer.Advance(channel);
    }
    mixer.output->Update();
}

}  // namespace Audio
}  // namespace Engine
