/*
 * Plays tracks, sounds and particles along one clock. `Begin` sets the clock to zero and shows the
 * first pose, `OnAnimate` moves it on, and both go through `Advance`, which starts whatever fell
 * due since the last time. The component sleeps whenever there is nothing to move on.
 */
#include "engine/animation/Cue.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// Earlier than any step.
constexpr float BeforeStart = -1;

}  // namespace

void Cue::Play() { Begin(Object().Position()); }

void Cue::Play(Vec3 position, float value) {
    // Comes before `Begin`, so the number shows even when the cue is switched off.
    if (number) FloatingNumbers::Show(Fmt("{}", TruncateToInt(value)), position, *number);
    Begin(position);
}

void Cue::Stop() {
    for (const Voice voice : m_voices) voice.Stop();
    m_voices.clear();
    StopParticles();
    // A cue that has finished keeps its last pose here; only `Reset` takes that back.
    if (m_playing) Reset();
}

void Cue::Reset() {
    m_playing = false;
    SetAsleep(true);
    // Cleared before the releases, so a second `Reset`, even one that they set off, does nothing.
    if (!std::exchange(m_posed, false)) return;
    StopParticles();
    for (const Track& track : tracks) track.Release(*this);
}

float Cue::Length() const {
    float length = seconds;
    for (const Track& track : tracks) length = std::max(length, track.Duration());
    for (const CueSound& sound : sounds) length = std::max(length, sound.at);
    for (const CueParticles& step : particles) length = std::max(length, step.at);
    return length;
}

void Cue::OnEnable() {
    SetAsleep(!m_playing);
    if (playOnEnable && !m_playing) Play();
}

void Cue::OnDisable() { Reset(); }

void Cue::Begin(Vec3 position) {
    m_position = position;
    if (!IsActiveAndEnabled()) return StartSounds(BeforeStart, 0);

    m_time = 0;
    m_length = Length();
    m_playing = true;
    m_posed = true;
    // An empty loop would never move on. An empty cue without `loop` stays awake, so that the next
    // `OnAnimate` completes it.
    SetAsleep(loop && m_length == 0);
    Advance(BeforeStart);
}

void Cue::OnAnimate() {
    float from = m_time;
    m_time += realTime ? Time::RealDelta() : Time::Delta();
    // With length 1, a step from 0.9 to 1.2 first starts what is due up to 1, then what is due
    // from the start to 0.2. Starting again from 0 would miss steps at 0.
    if (loop && m_length > 0 && m_time >= m_length) {
        StartSounds(from, m_length);
        StartParticles(from, m_length);
        from = BeforeStart;
        m_time = std::fmod(m_time, m_length);
    }
    Advance(from);
    // `m_playing` is checked again because a track may have switched the cue off, which resets it.
    if (loop || m_time < m_length || !m_playing) return;

    m_playing = false;
    SetAsleep(true);
    // Last, so that a listener can play the cue again without this code ending it.
    Completed();
}

// The tracks come first, as one may switch on the object that holds the particles.
void Cue::Advance(float from) {
    for (const Track& track : tracks) track.Apply(m_time, *this);
    StartSounds(from, m_time);
    StartParticles(from, m_time);
}

void Cue::StartSounds(float from, float to) {
    for (const CueSound& sound : sounds) {
        // Leaves out `from` but includes `to`, so a sound on the border of two frames starts once.
        if (sound.at <= from || sound.at > to) continue;
        PlayOptions options{.track = sound.track, .volume = sound.volume};
        if (!Object().GetInParents<RectTransform>()) options.position = m_position;
        // Keeps a looping cue's list from growing with finished voices.
        std::erase_if(m_voices, [](Voice voice) { return !voice.IsPlaying(); });
        m_voices.push_back(Audio::Play(sound.clip, options));
    }
}

void Cue::StartParticles(float from, float to) const {
    for (const CueParticles& step : particles) {
        if (step.system && step.at > from && step.at <= to) step.system->Play();
    }
}

void Cue::StopParticles() const {
    for (const CueParticles& step : particles) {
        if (step.system) step.system->Stop();
    }
}

}  // namespace Engine
