#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

struct SceneDefinition {
    std::string name;
    /// Adds the scene's top-level objects as children of `root`.
    Template::Builder build;
    /// Slow work that can be done ahead of the scene, such as reading files. A load in the background
    /// does one step a frame.
    std::vector<std::function<void()>> preparations;
};

/// A scene that is being loaded in the background. A default one is none.
class SceneLoad {
public:
    /// Progress holds here until activation is allowed.
    static constexpr float HeldProgress = 0.9F;

    struct Status;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<Status> status) : m_status(std::move(status)) {}

    explicit operator bool() const { return m_status != nullptr; }
    float Progress() const;
    bool IsDone() const { return Progress() == 1; }
    /// The scene takes over at the end of the first frame in which it is also ready.
    void AllowActivation() const;

private:
    std::shared_ptr<Status> m_status;
};

/// One scene is loaded at a time. Changing it destroys all of its objects, at the end of a frame.
namespace Scenes {

/// Scenes are numbered from 0 in the order in which they are registered.
void Register(SceneDefinition scene);
int Count();
/// Empty for a number that no scene has.
std::string_view NameOf(int index);

/// Empty and -1 before the first load.
std::string_view ActiveName();
int ActiveIndex();

/// Changes the scene at the end of this frame. An unknown name is an error, and nothing happens.
void Load(std::string_view name);
/// Starts to load a scene, with its activation held. Any change of scene drops the other loads.
SceneLoad LoadInBackground(std::string_view name);

/// The top-level objects: the scene's own, then those kept across scenes.
std::vector<ObjectRef> Roots();

/// The first active object of that name, at any depth.
ObjectRef FindObject(std::string_view name);

/// Every `T` on an active object, in tree order.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const ObjectRef& root : Roots()) {
        if (!root->IsActive()) continue;
        const auto found = root->GetAllInChildren<T>();
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> FindFirst() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>{} : all.front();
}

namespace Detail {
/// Moves the loads on by one frame, and changes the scene if one of them is due.
void AdvanceLoads();
}  // namespace Detail

}  // namespace Scenes
}  // namespace Engine
