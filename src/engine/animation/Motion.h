#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class MotionPlayer;
class RectTransform;
class SceneObject;

struct MotionOptions {
    Easing easing = Easing::Out;
    float delay = 0;
    bool realTime = false;
    Callback<> onStart;     ///< After the delay, before the first value.
    Callback<> onComplete;  ///< After the last value; not when the motion is ended early.
};

/// A one-off change towards a value that is known only at run time. This is a handle, and may be dropped.
/// The motion ends early, where it is, when its owner is switched off or destroyed.
class Motion {
public:
    Motion() = default;

    /// Calls `set` once a frame, from the end of the delay on, and last with exactly `to`.
    static Motion Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set,
                        MotionOptions options = {});

    // These belong to their target, and begin from where it is when the delay is over.

    /// To a point of the world.
    static Motion Move(SceneObject& target, Vec3 to, float seconds, MotionOptions options = {});
    /// To a point of the world in `jumps` arcs, each `height` above the straight line.
    static Motion Jump(SceneObject& target, Vec3 to, float height, int jumps, float seconds,
                       MotionOptions options = {.easing = Easing::Linear});
    static Motion AnchoredY(RectTransform& target, float to, float seconds, MotionOptions options = {});

    /// True from its creation, through its delay, to its end.
    bool IsActive() const;
    void Kill() const;

private:
    friend class MotionPlayer;

    Motion(Ref<MotionPlayer> player, std::uint32_t id) : m_player(player), m_id(id) {}

    Ref<MotionPlayer> m_player;
    std::uint32_t m_id = 0;
};

}  // namespace Engine
