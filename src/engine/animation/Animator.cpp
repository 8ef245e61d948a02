#include "engine/animation/Animator.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

float Clip::Length() const {
    float length = seconds;
    for (const Track& track : tracks) length = std::max(length, track.Duration());
    for (const ClipEvent& event : events) length = std::max(length, event.time);
    return length;
}

void Animator::SetTrigger(std::string_view trigger) {
    const int clip = ClipTriggeredBy(trigger);
    if (clip == NoClip) {
        Log::Warning("The animator of \"{}\" has no trigger \"{}\"", Object().Name(), trigger);
        return;
    }
    if (!IsActiveAndEnabled()) m_triggered.clear();  // It would play them all at once when it woke.
    m_triggered.push_back(clip);
    SetAsleep(false);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(m_triggered, ClipTriggeredBy(trigger)); }

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::ranges::count(m_triggered, ClipTriggeredBy(trigger)) > 0;
}

float Animator::ClipLength(std::string_view name) const {
    const int clip = ClipNamed(name);
    return clip == NoClip ? 0 : clips[clip].Length();
}

std::string_view Animator::CurrentClip() const { return m_clip == NoClip ? std::string_view{} : clips[m_clip].name; }

int Animator::ClipNamed(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? NoClip : static_cast<int>(found - clips.begin());
}

int Animator::ClipTriggeredBy(std::string_view trigger) const {
    const auto found = std::ranges::find_if(
        clips, [trigger](const Clip& clip) { return (clip.trigger.empty() ? clip.name : clip.trigger) == trigger; });
    return found == clips.end() ? NoClip : static_cast<int>(found - clips.begin());
}

void Animator::OnEnable() { SetAsleep(false); }

void Animator::OnDisable() {
    if (Object().IsActiveInTree()) return;
    m_triggered.clear();
    Begin(NoClip);
}

void Animator::OnAnimate() {
    if (m_clip == NoClip && m_triggered.empty()) Begin(ClipNamed(startClip));
    if (!TakeTriggers()) return;
    if (m_clip == NoClip) return SetAsleep(true);
    if (!Advance(m_speed * (realTime ? Time::RealDelta() : Time::Delta()))) return;

    Pose();
    if (m_time >= m_length && m_triggered.empty()) SetAsleep(true);
}

bool Animator::TakeTriggers() {
    // A trigger that a listener sets meanwhile waits for the next frame, so two clips cannot start each other for ever.
    for (std::size_t due = m_triggered.size(); due > 0; --due) {
        if (m_clip != NoClip && !clips[m_clip].loop && !RaiseEventsUpTo(m_length)) return false;
        if (m_triggered.empty()) break;
        Begin(m_triggered.front());
        m_triggered.erase(m_triggered.begin());
    }
    return true;
}

void Animator::Begin(int clip) {
    // Taken out first, since a release that switches an object may lead a listener to begin another clip.
    const std::vector<Track> playing = std::move(m_tracks);
    m_tracks.clear();
    if (m_clip != NoClip && m_clip != clip) {
        for (const Track& track : playing) {
            if (clip == NoClip || track.Drives() != Track::Property::Alpha) track.Release(*this);
        }
    }
    m_clip = clip;
    RewindEvents();
    m_time = 0;
    m_length = clip == NoClip ? 0 : clips[clip].Length();
    if (clip != NoClip) m_tracks = clips[clip].tracks;
}

// The limbs of a crowd lie all over memory. Asking for all of them first, and then for their objects, makes a
// pose wait for memory once for the targets and once for their objects, instead of twice for each track.
void Animator::Pose() const {
    for (const Track& track : m_tracks) track.Prefetch();
    for (const Track& track : m_tracks) track.PrefetchObject();
    // By index, for the same reason as in `Begin`.
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {  // NOLINT(modernize-loop-convert)
        m_tracks[i].Apply(m_time, *this);
    }
}

void Animator::RewindEvents() {
    m_nextEvent = 0;
    m_nextEventTime = -std::numeric_limits<float>::infinity();
}

bool Animator::Advance(float seconds) {
    m_time += seconds;
    while (RaiseEventsUpTo(m_time)) {
        if (m_time < m_length) return true;
        const Clip& clip = clips[m_clip];
        if (clip.loop && m_length > 0) {
            m_time -= m_length;
            RewindEvents();
            continue;
        }
        const int next = clip.loop ? NoClip : ClipNamed(clip.next);
        if (next == NoClip) return true;

        const float carried = m_time - m_length;
        const bool tookTime = m_length > 0;
        m_time = m_length;
        Pose();  // A fade stays, so it must be complete.
        Begin(next);
        if (!tookTime && m_length == 0) return true;  // A ring of empty clips would never use the time up.
        m_time = carried;
    }
    return false;
}

bool Animator::RaiseEventsUpTo(float time) {
    if (time < m_nextEventTime) return true;
    const std::vector<ClipEvent>& events = clips[m_clip].events;
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= time) {
        const std::string_view name = events[m_nextEvent++].name;
        Guarded([&] { Events(name); });
        if (m_clip == NoClip || !IsEnabled()) return false;
    }
    m_nextEventTime = m_nextEvent < events.size() ? events[m_nextEvent].time : std::numeric_limits<float>::infinity();
    return true;
}

}  // namespace Engine
