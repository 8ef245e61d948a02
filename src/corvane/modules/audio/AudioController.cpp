/*
 * Plays music and sounds on a growing pool of audio sources that sit on one object, with the state
 * behind the static calls kept per run. `Initialise` fills that state, builds the pool and starts
 * the routine that expires minimum delays; until it has set the instance, play requests return
 * without effect. `PlaySound` first looks for a pending delay and `PlayMusic` first stops the
 * present music. Both end in `Play`, which takes an idle source and sets it up afresh.
 */
#include "corvane/modules/audio/AudioController.h"

#include <algorithm>

#include "corvane/modules/init/PrefsSettings.h"
#include "corvane/tween/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<AudioController> instance;
    bool vibrationState = false;
    float volume = 0;
    std::vector<AudioClip> musicAudioClips;
    Sounds sounds;
    Music music;
    ObjectRef audioListener;
    std::vector<AudioMinDelayData> minDelayQueue;
};

Routine ExpireMinDelays() {
    for (;;) {
        const double before = Time::SinceSceneLoad();
        co_await NextFrame();
        const double now = Time::SinceSceneLoad();
        const bool sceneChanged = now < before;  // The clock that the entries go by has begun again.
        // Once the clock restarts, old enable times mean nothing: an entry due at 300 would block
        // its clip for the first 300 seconds of the new scene, so all entries go.
        std::erase_if(PerRun<Statics>().minDelayQueue,
                      [&](const AudioMinDelayData& entry) { return sceneChanged || entry.enableTime <= now; });
    }
}

}  // namespace

AudioMinDelayData::AudioMinDelayData(int audioHash, float delay)
    : audioHash(audioHash), enableTime(static_cast<float>(Time::SinceSceneLoad()) + delay) {}

void AudioController::Initialise(const std::optional<AudioSettings>& settings, SceneObject& targetObject) {
    auto& statics = PerRun<Statics>();
    if (statics.instance) {
        Log::Info("[Audio Controller]: Module already exists!");
        return;
    }
    if (!settings) {
        Log::Error(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
            "script.");
        return;
    }
    m_target = targetObject;
    // Set only after the settings check, so a failed attempt leaves no instance and a later call
    // can still succeed.
    statics.instance = this;
    statics.musicAudioClips = {settings->music.menuMusic, settings->music.gameMusic};
    statics.music = settings->music;
    statics.sounds = settings->sounds;

    audioSources.clear();
    // `AddSource` puts the source on `m_target`, which must therefore be set by now.
    for (int made = 0; made < AUDIO_SOURCES_AMOUNT; ++made) AddSource();

    statics.vibrationState = PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
    statics.volume = PrefsSettings::GetFloat(PrefsSettings::Key::Volume);
    // The instance check above lets this be reached once a run, so a single routine does the
    // expiring.
    Tween::InvokeCoroutine(ExpireMinDelays());
}

void AudioController::CreateAudioListener() {
    ObjectRef& audioListener = PerRun<Statics>().audioListener;
    // The listener outlives scene changes, so a later call finds it and adds no second one.
    if (audioListener) return;
    audioListener = SceneObject::Create("[AUDIO LISTENER]");
    audioListener->KeepAcrossScenes();
    audioListener->Add<AudioListener>();
}

const Music& AudioController::Music() { return PerRun<Statics>().music; }
const Sounds& AudioController::Sounds() { return PerRun<Statics>().sounds; }
bool AudioController::IsVibrationEnabled() { return PerRun<Statics>().vibrationState; }

void AudioController::PlayRandomMusic() {
    const auto& clips = PerRun<Statics>().musicAudioClips;
    // The list is empty before `Initialise` and holds two entries after it, even if one of the
    // clips was not assigned.
    if (!clips.empty()) PlayMusic(clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))]);
}

void AudioController::PlayMusic(const AudioClip& clip, float volumePercentage) {
    const Ref<AudioController> instance = PerRun<Statics>().instance;
    if (!instance) return;
    for (const Ref<AudioSource>& source : instance->activeMusicSources) {
        if (source) source->Stop();
    }
    instance->activeMusicSources.clear();
    instance->Play(clip, AudioType::Music, volumePercentage);
}

void AudioController::PlaySound(const AudioClip& clip, float volumePercentage, float minDelay) {
    auto& statics = PerRun<Statics>();
    // Delays go by the clip's name, so two clips with the same name share one.
    const int hash = NameHash(clip.Name());
    const auto isThisClip = [hash](const AudioMinDelayData& entry) { return entry.audioHash == hash; };
    // The mere presence of an entry refuses the clip. One started at 5.0 with a delay of 0.5 is
    // refused until `ExpireMinDelays` runs in a frame whose clock reads at least 5.5.
    if (!statics.instance || std::any_of(statics.minDelayQueue.begin(), statics.minDelayQueue.end(), isThisClip))
        return;
    if (minDelay > 0) statics.minDelayQueue.emplace_back(hash, minDelay);
    statics.instance->Play(clip, AudioType::Sound, volumePercentage);
}

// The reference is to the component and not to the list's element, so it stays good when the list
// grows.
AudioSource& AudioController::AddSource() { return *audioSources.emplace_back(m_target->Add<AudioSource>()); }

AudioSource& AudioController::FreeSource() {
    for (const Ref<AudioSource>& source : audioSources) {
        if (!source->IsPlaying()) return *source;
    }
    // With four sources busy, a fifth clip brings the pool to five; the added source stays in it
    // for reuse.
    return AddSource();
}

void AudioController::Play(const AudioClip& clip, AudioType type, float volumePercentage) {
    // Ended sources must leave both lists before one is picked. Otherwise a source that had
    // finished a sound and now takes music would be listed as both.
    for (Sources* active : {&activeSoundSources, &activeMusicSources}) {
        std::erase_if(*active, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    }
    AudioSource& source = FreeSource();
    (type == AudioType::Music ? activeMusicSources : activeSoundSources).emplace_back(source);
    source.clip = clip;
    // A reused source still has the settings of its last clip, so loop and track are set each
    // time, for sounds too.
    source.loop = type == AudioType::Music;
    source.track = type == AudioType::Music ? AudioTrack::Music : AudioTrack::Sfx;
    // A stored volume of 0.5 and a percentage of 0.8 give 0.4. It is worked out when the clip
    // starts; sources already playing keep theirs.
    source.SetVolume(PerRun<Statics>().volume * volumePercentage);
    source.Play();
}

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    // This comes first because the random music needs the instance and the clip list that it sets.
    m_controller.Initialise(audioSettings, initialiser.Object());
    AudioController::CreateAudioListener();
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

}  // namespace Corvane
