#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
class SceneObject;

struct PointerEvent {
    Vec2 position{};  ///< In screen pixels, from the bottom-left corner.
    Vec2 delta{};     ///< How far a drag has moved since its last event.
};

/// The callbacks that cost something, and that a component gets only if it overrides them.
enum class Hook : std::uint8_t {
    // The phases of a frame.
    FixedUpdate,
    Update,
    Navigate,
    Animate,
    LateUpdate,
    Gui,
    // Messages to one object.
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PointerDrag,
    PointerEnter,
    PointerExit,
    Moved,
};

inline constexpr int PhaseCount = static_cast<int>(Hook::Gui) + 1;

using HookSet = std::uint16_t;
constexpr HookSet HookBit(Hook hook) { return static_cast<HookSet>(1U << static_cast<unsigned>(hook)); }

/// One piece of an object's behaviour. It is made by `SceneObject::Add` and owned by its object.
class Component : public Handled {
public:
    /// Not to be used in a constructor: the component is attached after it.
    SceneObject& Object() const { return *m_object; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled on an object that is active in the tree.
    bool IsActiveAndEnabled() const;

    /// Removes the component at the end of the frame.
    void Destroy();

    /// The routine ends for good when the object is deactivated or the component destroyed; disabling
    /// the component does not end it. On an inactive object it is an error, and nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The engine's callbacks. Overrides may be private.

    /// Once, when the object is first active in the tree, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnNavigate() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGui() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    // For the engine's own components. These also come while the object is inactive or being built.
    virtual void OnAttach() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// For a running engine component: the first change of the world pose since it was last read. It comes
    /// in the middle of the change, so it may only take a note.
    virtual void OnMoved() {}

protected:
    /// A sleeping component is left out of the phases of the frame, so an idle effect costs nothing.
    void SetAsleep(bool asleep);

private:
    friend class RoutineScheduler;
    friend class RoutineTask;
    friend class SceneObject;
    friend class World;

    /// Runs the callbacks that bring the component in line with its own flag and its object's.
    void Sync();
    void SyncPhases();
    void RunOnDestroy();

    // Only what a frame reads is kept here, and the flags are bits, so that a component's own fields begin close
    // to its start and share its first cache line. The places in the phases' lists and the routines are the
    // world's and the scheduler's.
    SceneObject* m_object = nullptr;
    HookSet m_hooks = 0;
    bool m_enabled : 1 = true;
    bool m_created : 1 = false;
    bool m_running : 1 = false;  ///< Between `OnEnable` and `OnDisable`.
    bool m_started : 1 = false;
    bool m_asleep : 1 = false;
    bool m_inPhases : 1 = false;
    bool m_destroyed : 1 = false;
    bool m_hasRoutines : 1 = false;  ///< Whether the scheduler holds a routine that it runs for this component.
};

/// The callbacks that `T` overrides. Where it does not, `&T::OnUpdate` is still `Component`'s own public
/// member; an override either has another type or cannot be reached.
template <class T>
constexpr HookSet HooksOf() {
    HookSet hooks = 0;
#define ENGINE_DETECT_HOOK(Name)                                                                                  \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::On##Name), decltype(&Component::On##Name)>; }) \
    hooks |= HookBit(Hook::Name)
    ENGINE_DETECT_HOOK(FixedUpdate);
    ENGINE_DETECT_HOOK(Update);
    ENGINE_DETECT_HOOK(Navigate);
    ENGINE_DETECT_HOOK(Animate);
    ENGINE_DETECT_HOOK(LateUpdate);
    ENGINE_DETECT_HOOK(Gui);
    ENGINE_DETECT_HOOK(TriggerEnter);
    ENGINE_DETECT_HOOK(TriggerStay);
    ENGINE_DETECT_HOOK(TriggerExit);
    ENGINE_DETECT_HOOK(PointerDown);
    ENGINE_DETECT_HOOK(PointerUp);
    ENGINE_DETECT_HOOK(PointerClick);
    ENGINE_DETECT_HOOK(PointerDrag);
    ENGINE_DETECT_HOOK(PointerEnter);
    ENGINE_DETECT_HOOK(PointerExit);
    ENGINE_DETECT_HOOK(Moved);
#undef ENGINE_DETECT_HOOK
    return hooks;
}

}  // namespace Engine
