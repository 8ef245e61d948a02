#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace Engine {

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.
    bool loop = false;
    std::string next;     ///< The clip that follows. Without one the last pose is held.
    float seconds = 0;    ///< Makes it last longer than its tracks and events.
    std::string trigger;  ///< What starts it, if not its name.

    float Length() const;
};

/// Plays one named clip at a time:
///
///     animator.clips = {{.name = "Idle", .tracks = {Track::Scale(body, Pulse(1, 1.05F, 1.2F))}, .loop = true},
///                       {.name = "Shoot", .tracks = {...}, .events = {{0.1F, "Release"}}, .next = "Idle"}};
///
/// A change of clip puts back to rest whatever the old one drove, except for fades. Disabled, the animator
/// stands still; with its object switched off, it goes back to rest and to its start clip. A clip is read when
/// it begins, so a change to the clip that is playing shows the next time that it begins.
class Animator : public Component {
public:
    std::vector<Clip> clips;
    bool realTime = false;  ///< Runs on while the game is paused.

private:
    static constexpr int NoClip = -1;

    // What each frame reads lies together, right after the clips, so that a crowd's animators cost few cache
    // lines, and a frame of a clip without a due event reads nothing of the clip itself.
    int m_clip = NoClip;
    float m_time = 0;
    float m_length = 0;
    float m_speed = 1;
    std::size_t m_nextEvent = 0;
    /// Never later than the time of the event `m_nextEvent`; infinite when none is left.
    float m_nextEventTime = -std::numeric_limits<float>::infinity();
    std::vector<Track> m_tracks;   ///< The playing clip's.
    std::vector<int> m_triggered;  ///< Clips, in the order in which their triggers were set.

public:
    std::string startClip;  ///< Optional: plays until the first trigger.

    /// Each play of a clip raises each of its events once, however long the frames are. When a trigger cuts
    /// short a clip that does not loop, the events that it still owes are raised at that moment.
    Signal<std::string_view> Events;

    /// Starts the clip from its beginning, in this frame's animation phase. One that names no clip is a warning.
    void SetTrigger(std::string_view trigger);
    /// Takes back a trigger that has not acted yet.
    void ResetTrigger(std::string_view trigger);
    void ResetAllTriggers() { m_triggered.clear(); }
    bool IsTriggerSet(std::string_view trigger) const;

    float Speed() const { return m_speed; }
    /// 0 freezes the pose; it never runs backwards.
    void SetSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }

    /// In seconds at speed 1; 0 when there is no clip of that name.
    float ClipLength(std::string_view name) const;
    /// Empty when none has started.
    std::string_view CurrentClip() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    int ClipNamed(std::string_view name) const;
    int ClipTriggeredBy(std::string_view trigger) const;
    void Begin(int clip);
    /// Drives every track of the playing clip to its pose at `m_time`.
    void Pose() const;
    /// The next event to raise is the clip's first.
    void RewindEvents();
    // These three give false when a listener has switched the animator off.
    bool TakeTriggers();
    bool Advance(float seconds);
    bool RaiseEventsUpTo(float time);
};

}  // namespace Engine
