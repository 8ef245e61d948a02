/*
 * Requests to change the scene wait in a queue of status records, each shared between the run's
 * catalogue and the handle that the caller gets. `BeginLoad` adds a record; `Detail::AdvanceLoads`
 * runs `Prepare` on each and hands at most one to `Activate`, which empties the queue and has
 * `World` swap the objects. A handle whose record was dropped can still be read, but its progress
 * moves no further.
 */
#include "engine/core/Scenes.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

struct SceneLoad::Status {
    int scene = 0;
    bool inBackground = false;
    bool mayActivate = false;
    std::size_t stepsDone = 0;
    float progress = 0;
};

float SceneLoad::Progress() const { return m_status ? m_status->progress : 0; }

void SceneLoad::AllowActivation() const {
    if (m_status) m_status->mayActivate = true;
}

namespace Scenes {
namespace {

struct Catalogue {
    std::vector<SceneDefinition> scenes;
    int active = -1;
    std::vector<std::shared_ptr<SceneLoad::Status>> loads;
};

SceneLoad BeginLoad(std::string_view name, bool inBackground) {
    auto& catalogue = PerRun<Catalogue>();
    for (int index = 0; index < Count(); ++index) {
        if (NameOf(index) != name) continue;
        const SceneLoad::Status status{.scene = index, .inBackground = inBackground, .mayActivate = !inBackground};
        // If two scenes share a name, the one registered first is loaded.
        return SceneLoad(catalogue.loads.emplace_back(std::make_shared<SceneLoad::Status>(status)));
    }
    Log::Error("There is no scene \"{}\"", name);
    return {};
}

/// Does this frame's share of the preparations, and says whether all are done.
bool Prepare(SceneLoad::Status& load) {
    const auto& steps = PerRun<Catalogue>().scenes[load.scene].preparations;
    // With three steps, a background load reports 0.3, 0.6 and 0.9 over three frames; any other
    // load runs all three in one call.
    const std::size_t goal = load.inBackground ? std::min(load.stepsDone + 1, steps.size()) : steps.size();
    while (load.stepsDone < goal) steps[load.stepsDone++]();

    const bool ready = goal == steps.size();
    // A scene without preparations is ready at once, which also keeps this from dividing 0 by 0.
    load.progress = SceneLoad::HeldProgress * (ready ? 1 : static_cast<float>(goal) / static_cast<float>(steps.size()));
    return ready;
}

void Activate(SceneLoad::Status& load) {
    auto& catalogue = PerRun<Catalogue>();
    // Cleared before the swap, so that a load requested by a callback of either scene stays queued
    // for a later frame. The caller's own pointer keeps `load` alive.
    catalogue.loads.clear();
    World::Current().ReplaceScene([&](SceneObject& root) {
        // Set only once the old scene is gone, so its destroy callbacks still see it as the active
        // one.
        catalogue.active = load.scene;
        Time::Detail::MarkSceneLoad();
        catalogue.scenes[load.scene].build(root);
    });
    load.progress = 1;
}

}  // namespace

void Register(SceneDefinition scene) { PerRun<Catalogue>().scenes.push_back(std::move(scene)); }
int Count() { return static_cast<int>(PerRun<Catalogue>().scenes.size()); }

std::string_view NameOf(int index) {
    if (index < 0 || index >= Count()) return {};
    return PerRun<Catalogue>().scenes[index].name;
}

std::string_view ActiveName() { return NameOf(ActiveIndex()); }
int ActiveIndex() { return PerRun<Catalogue>().active; }

void Load(std::string_view name) { BeginLoad(name, false); }
SceneLoad LoadInBackground(std::string_view name) { return BeginLoad(name, true); }

std::vector<ObjectRef> Roots() {
    std::vector<ObjectRef> roots = World::Current().SceneRoot().Children();
    const std::vector<ObjectRef> kept = World::Current().KeptRoot().Children();
    roots.insert(roots.end(), kept.begin(), kept.end());
    return roots;
}

ObjectRef FindObject(std::string_view name) {
    ObjectRef found;
    for (const ObjectRef& root : Roots()) {
        if (found || !root->IsActive()) continue;
        root->Visit(Inactive::Skip, [&](SceneObject& object) {
            if (!found && object.Name() == name) found = object;
        });
    }
    return found;
}

void Detail::AdvanceLoads() {
    std::shared_ptr<SceneLoad::Status> due;  // The latest request wins.
    // Iterates over a copy, since a preparation may itself request a load and so reallocate the
    // list.
    for (const auto& load : std::vector(PerRun<Catalogue>().loads)) {
        if (Prepare(*load) && load->mayActivate) due = load;
    }
    if (due) Activate(*due);
}

}  // namespace Scenes
}  // namespace Engine
