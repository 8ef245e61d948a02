#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// Owns every object, and knows which components take part in each phase of the frame.
/// Only the engine uses it; the game goes through `Scenes` and `SceneObject`.
class World {
public:
    World();

    static World& Current() { return PerRun<World>(); }

    // The hidden parents of all top-level objects.
    SceneObject& SceneRoot() { return *m_sceneRoot; }
    SceneObject& KeptRoot() { return *m_keptRoot; }
    SceneObject& PrototypeRoot() { return *m_prototypeRoot; }

    /// Destroys the scene and builds another. Its callbacks run in tree order once all of it stands.
    void ReplaceScene(const Template::Builder& build);
    /// Destroys everything, the objects kept across scenes too.
    void Clear();

    /// Calls `OnStart` where it is still owed. Every phase begins with this.
    void RunStarts();
    /// Calls one phase's callback on its components, in the order in which they were enabled.
    void RunPhase(Hook phase, void (Component::*callback)());
    /// Carries out the frame's `Destroy` calls and frees the memory of all that was destroyed.
    void FinishDestruction();

    /// Every hook that a component of this run has overridden, so that a system may skip a message that none takes.
    HookSet AttachedHooks() const { return m_attachedHooks; }

private:
    friend class Component;
    friend class SceneObject;

    struct Phase {
        std::vector<Component*> members;  ///< Null where one has left since the last run.
        std::size_t gaps = 0;
    };

    void JoinPhases(Component& component);
    void LeavePhases(Component& component);
    void CloseGaps(int phase);

    void StartLater(Component& component) { m_unstarted.emplace_back(component); }

    void DestroyLater(SceneObject& object) { m_doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }
    void DestroyNow(Component& component);
    void DestroyChildren(SceneObject& root);
    void Bury(std::unique_ptr<Handled> remains) { m_graveyard.push_back(std::move(remains)); }

    std::unique_ptr<SceneObject> m_sceneRoot;
    std::unique_ptr<SceneObject> m_keptRoot;
    std::unique_ptr<SceneObject> m_prototypeRoot;
    std::array<Phase, PhaseCount> m_phases;
    /// Where each component that takes part in the phases stands in their lists, by its handle's slot. It is kept
    /// here rather than in the component, since a frame never reads it.
    std::vector<std::array<std::uint32_t, PhaseCount>> m_phaseSlots;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Component*> m_syncStack;
    std::vector<ObjectRef> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Handled>> m_graveyard;
    HookSet m_attachedHooks = 0;
};

}  // namespace Engine
