/*
 * Turns changes of a component's flags and its object's state into callbacks. `Sync` compares what
 * should be running with `m_running` and makes up the difference, so repeated calls do nothing
 * more. Joining the frame's phases is tracked apart, as a sleeping component still counts as
 * running.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before it is attached, only the flag is kept.
    if (m_object) Sync();
}

bool Component::IsActiveAndEnabled() const { return m_enabled && !m_destroyed && m_object->IsActiveInTree(); }

void Component::Destroy() { World::Current().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_destroyed || !m_object->IsActiveInTree()) {
        Log::Error("A routine cannot start on the inactive object \"{}\"", m_object->Name());
        return {};
    }
    return PerRun<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (m_hasRoutines) PerRun<RoutineScheduler>().StopAll(*this);
}

void Component::SetAsleep(bool asleep) {
    m_asleep = asleep;
    SyncPhases();
}

void Component::Sync() {
    if (!m_created && !m_destroyed && m_object->IsActiveInTree()) {
        // Set before the callback, so that a nested `Sync` cannot create it twice.
        m_created = true;
        Guarded([this] { OnCreate(); });
    }
    if (m_running == IsActiveAndEnabled()) return;

    // Flipped first, so that a callback which calls `SetEnabled` compares against the new state.
    m_running = !m_running;
    SyncPhases();
    if (m_running) {
        if (!m_started) World::Current().StartLater(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::SyncPhases() {
    if (m_inPhases == (m_running && !m_asleep)) return;
    m_inPhases = !m_inPhases;
    if (m_inPhases) {
        World::Current().JoinPhases(*this);
    } else {
        World::Current().LeavePhases(*this);
    }
}

void Component::RunOnDestroy() {
    if (m_destroyed) return;
    // Makes `IsActiveAndEnabled` false, so the `Sync` below disables a running component and
    // cannot create a new one.
    m_destroyed = true;
    Sync();
    StopAllRoutines();
    if (m_created) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
