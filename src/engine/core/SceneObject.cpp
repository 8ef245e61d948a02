/*
 * Maintains the scene's tree, in which each parent owns its children, along with two states
 * derived from it. Activity is pushed down as soon as a flag or a parent changes, and components
 * are synced only after the whole subtree has its new flags. World poses are pulled instead: a
 * move marks the subtree stale, and the next reading computes the pose from the parent's.
 * Destruction switches a subtree off, runs its callbacks, retires its handles and then passes its
 * memory to the world.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : m_activeInTree(parent && parent->m_activeInTree), m_parent(parent), m_name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name) { return World::Current().SceneRoot().AddChild(std::move(name)); }

void SceneObject::SetLayer(int layer) {
    if (std::exchange(m_layer, layer) == layer) return;
    for (const auto& component : GetAll<Component>()) component->OnLayerChanged();
}

void SceneObject::SetActive(bool active) {
    m_active = active;
    RefreshActivity();
}

// All flags of the subtree change before any callback runs, so a callback sees the tree as it will be.
void SceneObject::RefreshActivity() {
    // One stack serves all nested calls, so that switching an object allocates nothing.
    std::vector<Component*>& affected = World::Current().m_syncStack;
    // A nested call appends behind this call's part and trims back to where it began, so entries
    // `first` to `last` stay in place. They are reached by index because the nested call may
    // reallocate the stack.
    const std::size_t first = affected.size();
    PropagateActivity(affected);
    const std::size_t last = affected.size();
    for (std::size_t i = first; i < last; ++i) affected[i]->Sync();
    affected.resize(first);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = m_active && !m_held && (!m_parent || m_parent->m_activeInTree);
    // Descendants depend on this object only through this flag, so if it stays the same, nothing
    // below can change.
    if (std::exchange(m_activeInTree, active) == active) return;
    for (const auto& component : m_components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() { World::Current().DestroyLater(*this); }

void SceneObject::DestroyNow() {
    if (m_dying) return;
    // Marked first, so that a callback that destroys, moves or reorders anything in the dying tree
    // does nothing.
    Visit(Inactive::Include, [](SceneObject& object) { object.m_dying = true; });
    m_held = true;
    RefreshActivity();
    // Runs while the handles are still live, so that callbacks can use them. `RetireTree` must
    // come after it.
    RunDestroyCallbacks();
    RetireTree();
    World::Current().Bury(Detach());
}

void SceneObject::RunDestroyCallbacks() {
    for (const auto& component : GetAllInChildren<Component>(Inactive::Include)) {
        // The list was made before the first callback, so a handle may have died since.
        if (component) component->RunOnDestroy();
    }
}

// The destructors call `Retire` again later. It does nothing then, so no slot is freed twice.
void SceneObject::RetireTree() {
    for (const auto& component : m_components) component->Retire();
    for (const auto& child : m_children) child->RetireTree();
    Retire();
}

void SceneObject::KeepAcrossScenes() { MoveUnder(World::Current().KeptRoot(), Keep::WorldPose); }

SceneObject& SceneObject::Copy(Ref<SceneObject> parent) const {
    if (!m_source) throw std::logic_error("Only an instance of a template can be copied, not \"" + m_name + '"');
    // Apart from its source, only the name, flag and local pose are taken from this object. Its
    // tag and layer are not.
    const Template likeThis(m_name, [this](SceneObject& copy) {
        m_source.Build(copy);
        copy.SetActive(m_active);
        copy.SetLocalPose(m_local);
    });
    return likeThis.Instantiate({.parent = parent});
}

// A parent without a parent of its own is a hidden root, which is reported as none.
Ref<SceneObject> SceneObject::Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    MoveUnder(parent ? *parent : World::Current().SceneRoot(), keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // Naming the present parent again changes nothing, not even the order of the siblings.
    if (&parent == m_parent || m_dying) return;
    if (parent.IsInside(*this)) throw std::logic_error("\"" + m_name + "\" cannot become its own descendant");

    // Read while the old parent still applies. The reading also makes the pose fresh, without
    // which `SetLocalPose` would find it stale already and tell no listener of the move.
    const Pose world = WorldPose();
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    SetLocalPose(keep == Keep::WorldPose ? parent.WorldPose().ToLocal(world) : m_local);
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnParentChanged();  // NOLINT: may grow
    RefreshActivity();
}

// Leaves `m_parent` as it was, which `SetSiblingIndex` relies on. The caller must store the
// result, or the object is destroyed with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

SceneObject& SceneObject::AddChild(std::string name) {
    return *m_children.emplace_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
}

SceneObject& SceneObject::BuildChild(std::string name, const Template::Builder& build) {
    SceneObject& child = AddChild(std::move(name));
    child.m_held = true;
    // The constructor took over the parent's activity. Left true, it would let components run
    // while `build` is still adding them.
    child.m_activeInTree = false;
    try {
        build(child);
    } catch (...) {
        // A child whose build fails goes the usual way of destruction, callbacks included, before
        // the error travels on.
        child.DestroyNow();
        throw;
    }
    child.m_held = false;
    child.RefreshActivity();
    return child;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // Names need not be unique: for "Arm/Hand", if the first "Arm" has no "Hand", the search
        // goes on to the next "Arm".
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_dying) return;
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = m_parent->m_children;
    // The object is already out of the list, so the count is the last valid place: with 3
    // children, index 9 becomes 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void SceneObject::SetLocalPose(const Pose& pose) {
    m_local = pose;
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_local.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_local.rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_local.scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(m_parent->WorldPose().ToLocal(position)); }
// A world rotation is the parent's times the local one, so the parent's is undone from the left.
void SceneObject::SetRotation(Quat rotation) { SetLocalRotation(Inverse(m_parent->Rotation()) * rotation); }

void SceneObject::SetForward(Vec3 direction) {
    if (!SamePoint(direction, {})) SetRotation(LookRotation(direction));
}

// A stale object has only stale descendants, so the walk stops at the first one.
void SceneObject::MarkMoved() {
    // Listeners hear of a move only if the pose was read since the last one; several moves in a
    // row send one message.
    if (std::exchange(m_worldIsStale, true)) return;
    Send(Hook::Moved, [](Component& component) { component.OnMoved(); });
    // Cleared before the walk, so that a child whose pose a listener reads meanwhile can set it
    // again.
    if (!std::exchange(m_childMayBeFresh, false)) return;
    for (const auto& child : m_children) child->MarkMoved();
}

void SceneObject::RefreshWorldPose() const {
    if (m_parent) {
        // Refreshes stale ancestors first, so a fresh object has only fresh ancestors. `MarkMoved`
        // depends on this when it stops early.
        m_world = m_parent->WorldPose().ToWorld(m_local);
        m_parent->m_childMayBeFresh = true;
    } else {
        m_world = m_local;
    }
    m_worldIsStale = false;
    ++m_poseVersion;
}

bool SceneObject::Listens(Hook hook) const {
    // The combined set never shrinks, so a missing bit is a sure no, while a set bit must be
    // checked against the running components.
    if ((m_hooks & HookBit(hook)) == 0) return false;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if ((m_componentHooks[i] & HookBit(hook)) != 0 && m_components[i]->m_running) return true;
    }
    return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component, HookSet hooks) {
    // Reserved up front, so that the later `push_back` cannot fail and leave a component without
    // its entry in the parallel list.
    m_componentHooks.reserve(m_components.size() + 1);
    Component& attached = *m_components.emplace_back(std::move(component));
    m_componentHooks.push_back(hooks);
    attached.m_object = this;
    attached.m_hooks = hooks;
    m_hooks |= hooks;
    World::Current().m_attachedHooks |= hooks;
    // The object and the hooks are in place before the component's own code first runs here.
    attached.OnAttach();
    attached.Sync();
}

}  // namespace Engine
