/*
 * Starts a clip on a voice that later stops and volume changes act on, and keeps the enabled
 * listeners in a per-run list whose back is current, so when that one leaves, the one enabled
 * before it takes over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

struct Listeners {
    std::vector<Ref<AudioListener>> enabled;
};

}  // namespace

void AudioSource::Play() {
    // Once `m_voice` is overwritten below, nothing here could reach the old voice to stop it.
    Stop();
    if (!IsActiveAndEnabled()) return;
    const ObjectRef follow = positional ? &Object() : nullptr;
    m_voice = Audio::Play(clip, {.track = track, .follow = follow, .loop = loop, .volume = m_volume});
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    m_voice.SetVolume(m_volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

Ref<AudioListener> AudioListener::Current() {
    const auto& enabled = PerRun<Listeners>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void AudioListener::OnEnable() { PerRun<Listeners>().enabled.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(PerRun<Listeners>().enabled, Ref(this)); }

}  // namespace Engine
