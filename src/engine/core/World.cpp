/*
 * Runs the phases of a frame over lists of components, and destroys objects in stages. Leaving a
 * list only blanks a place, and destroyed components are buried rather than freed, so loops and
 * callbacks under way never meet a dangling pointer. `RunPhase` first runs the starts that are
 * owed and closes gaps; `FinishDestruction` works off the doomed lists and then frees the
 * graveyard.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {
namespace {

bool TakesPartIn(HookSet hooks, int phase) { return (hooks & HookBit(static_cast<Hook>(phase))) != 0; }

/// How many members ahead a phase fetches.
constexpr std::size_t PrefetchDistance = 2;

}  // namespace

World::World()
    : m_sceneRoot(new SceneObject("Scene", nullptr)),
      m_keptRoot(new SceneObject("Kept", nullptr)),
      m_prototypeRoot(new SceneObject("Prototypes", nullptr)) {
    // These roots have no parent to take their state from, so it is set by hand.
    m_sceneRoot->m_activeInTree = true;
    m_keptRoot->m_activeInTree = true;
    m_prototypeRoot->m_active = false;
}

void World::ReplaceScene(const Template::Builder& build) {
    DestroyChildren(*m_sceneRoot);
    // The root is inactive at this point, which holds back the callbacks of the new objects until
    // `SetActive` below.
    build(*m_sceneRoot);
    m_sceneRoot->SetActive(true);
}

void World::Clear() {
    DestroyChildren(*m_keptRoot);
    DestroyChildren(*m_sceneRoot);
    DestroyChildren(*m_prototypeRoot);
}

// Leaves the root inactive. Every handle stays good until all of the callbacks have run.
void World::DestroyChildren(SceneObject& root) {
    root.SetActive(false);
    root.RunDestroyCallbacks();
    while (root.ChildCount() > 0) root.Child(root.ChildCount() - 1).DestroyNow();
    FinishDestruction();
}

void World::RunPhase(Hook phase, void (Component::*callback)()) {
    RunStarts();
    const int index = static_cast<int>(phase);
    CloseGaps(index);
    const std::vector<Component*>& members = m_phases[index].members;
    const std::size_t count = members.size();  // Those that join now have their first turn next time.
    for (std::size_t i = 0; i < count; ++i) {
        // The members lie all over memory; fetching one ahead hides the wait for it behind the current one's work.
        if (i + PrefetchDistance < count) __builtin_prefetch(members[i + PrefetchDistance]);
        // A component that left earlier in this phase has a null place here and is skipped. Going
        // by index also survives a reallocation when others join.
        if (Component* component = members[i]) Guarded([&] { (component->*callback)(); });
    }
}

void World::JoinPhases(Component& component) {
    const std::uint32_t slot = component.Id().slot;
    if (slot >= m_phaseSlots.size()) m_phaseSlots.resize(slot + 1);
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!TakesPartIn(component.m_hooks, phase)) continue;
        m_phaseSlots[slot][phase] = static_cast<std::uint32_t>(m_phases[phase].members.size());
        m_phases[phase].members.push_back(&component);
    }
}

void World::LeavePhases(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!TakesPartIn(component.m_hooks, phase)) continue;
        // Erasing the place instead would shift the later members, making their recorded places
        // wrong and a running phase skip one.
        m_phases[phase].members[m_phaseSlots[component.Id().slot][phase]] = nullptr;
        ++m_phases[phase].gaps;
    }
}

// Closing gaps touches every member, so it waits until there are enough of them.
void World::CloseGaps(int phase) {
    auto& [members, gaps] = m_phases[phase];
    // Of 100 places, 25 may be gaps; the 26th has the list packed.
    if (gaps * 4 <= members.size()) return;
    std::erase(members, nullptr);
    // Packing keeps the order but moves members forward, so each place is recorded anew.
    for (std::uint32_t place = 0; place < members.size(); ++place) {
        m_phaseSlots[members[place]->Id().slot][phase] = place;
    }
    gaps = 0;
}

void World::RunStarts() {
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {  // NOLINT: a start may enable more components.
        Component* component = m_unstarted[i].Get();
        if (!component || !component->m_running || component->m_started) continue;
        // Marked before the call, so that a component listed twice, or a nested run of the starts,
        // does not start it again.
        component->m_started = true;
        Guarded([&] { component->OnStart(); });
    }
    m_unstarted.clear();
}

void World::FinishDestruction() {
    // Destroy callbacks may doom more, hence the loop. Each list is swapped for an empty one
    // first, so additions do not disturb the iteration. Handles that are already empty, such as a
    // child's after its parent went, are skipped.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const auto& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(m_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    m_graveyard.clear();
}

void World::DestroyNow(Component& component) {
    component.RunOnDestroy();
    component.Retire();
    SceneObject& object = component.Object();
    auto& owned = object.m_components;
    // Looked up only after the callback, which may have changed the list.
    const auto place = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == &component; });
    // The hooks run parallel to the components, so both lists lose the same index.
    object.m_componentHooks.erase(object.m_componentHooks.begin() + (place - owned.begin()));
    Bury(std::move(*place));
    owned.erase(place);
}

}  // namespace Engine
