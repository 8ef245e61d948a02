#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Engine {

/// Whether a search of a tree enters objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a place, components and children. Its parent owns it.
///
/// Each object starts a cache line, so that the fields that a frame reads span as few lines as they can.
class alignas(64) SceneObject final : public Handled {
public:
    /// A new, empty object at the top of the scene.
    static SceneObject& Create(std::string name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// A new object is on layer 0, whatever its parent's.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    // Activity and lifetime

    /// The object's own flag.
    bool IsActive() const { return m_active; }
    /// Whether it and all its ancestors are active, and their templates have finished building.
    bool IsActiveInTree() const { return m_activeInTree; }
    void SetActive(bool active);

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    /// Destroys them now. Their memory stays until the end of the frame, so a caller may be among them.
    void DestroyNow();
    /// Moves the object out of its scene, so that it survives scene loads.
    void KeepAcrossScenes();
    /// Another instance of the template that built this object, with its name, flag and local pose.
    SceneObject& Copy(Ref<SceneObject> parent) const;

    // The tree

    /// None at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// None moves it to the top of the scene. It becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself, too.
    bool IsInside(const SceneObject& ancestor) const;

    SceneObject& AddChild(std::string name);
    /// Adds a child whose callbacks wait until `build` has finished with it.
    SceneObject& BuildChild(std::string name, const Template::Builder& build);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path of names such as "Arm/Hand", active or not.
    Ref<SceneObject> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }

    /// Visits this object and its descendants, parents first. The visitor must not change the tree.
    template <class Visitor>
    void Visit(Inactive inactive, Visitor&& visit) const {
        visit(const_cast<SceneObject&>(*this));  // NOLINT: constness is shallow here, as with `Child`.
        for (const auto& child : m_children) {
            if (child->m_active || inactive == Inactive::Include) child->Visit(inactive, visit);
        }
    }

    // Placement

    const Pose& LocalPose() const { return m_local; }
    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (m_worldIsStale) RefreshWorldPose();
        return m_world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Looks along `direction`; a zero vector changes nothing.
    void SetForward(Vec3 direction);

    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return m_poseVersion;
    }

    // Components. `T` may be a component class or an interface.

    /// On an object that is active in the tree, `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }

    /// The first `T` on this object, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return {component->Id(), found};
        }
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// The first `T` on this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// The first `T` on this object or a descendant, in tree order.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Visit(inactive, [&](const SceneObject& object) {
            if (!found) found = object.Get<T>();
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Visit(inactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    // Messages, for the engine's systems

    /// Whether a running component overrides the hook.
    bool Listens(Hook hook) const;

    /// Calls `deliver(component)` for each running component that overrides the hook.
    template <class Deliver>
    void Send(Hook hook, Deliver&& deliver) const {
        if ((m_hooks & HookBit(hook)) == 0) return;
        const std::size_t count = m_components.size();  // Not to those that the message itself adds.
        for (std::size_t i = 0; i < count && i < m_components.size(); ++i) {
            if ((m_componentHooks[i] & HookBit(hook)) == 0) continue;
            Component& component = *m_components[i];
            if (component.m_running) Guarded([&] { deliver(component); });
        }
    }

private:
    friend class Template;
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(component->Id(), match);
        }
    }

    void Attach(std::unique_ptr<Component> component, HookSet hooks);
    void MoveUnder(SceneObject& parent, Keep keep);
    std::unique_ptr<SceneObject> Detach();

    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void RunDestroyCallbacks();
    void RetireTree();

    void MarkMoved();
    void RefreshWorldPose() const;

    // The flags come first, so that they share the object's first cache line with the local pose: a track that
    // moves a limb then reads and writes one line of it.
    mutable bool m_worldIsStale = true;
    bool m_childMayBeFresh = false;  ///< False only while all children are stale, so that a move need not visit them.
    bool m_active = true;
    bool m_activeInTree = false;
    bool m_held = false;  ///< Kept out of the tree's activity while it is being built or destroyed.
    bool m_dying = false;
    HookSet m_hooks = 0;  ///< Of all components that it has ever had.
    Pose m_local;
    mutable Pose m_world;
    mutable std::uint32_t m_poseVersion = 0;
    int m_layer = 0;
    SceneObject* m_parent;  ///< Null only for the world's hidden roots.
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    /// The hooks of each component, side by side, so that a message passes the others without reading them.
    std::vector<HookSet> m_componentHooks;
    std::string m_name;
    std::string m_tag;
    Template m_source;
};

using ObjectRef = Ref<SceneObject>;

}  // namespace Engine
