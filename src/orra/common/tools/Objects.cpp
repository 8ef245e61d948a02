/*
 * Helpers over scene objects and their trees: animator triggers, layers, children, transforms and
 * renderers. The animator functions accept an empty reference, whereas those that take a
 * `SceneObject&` need a live object.
 */
#include <algorithm>
#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::Common::Tools {

float GetAnimatorLength(Ref<Animator> animator, std::string_view name) {
    return animator ? animator->ClipLength(name) : 0;
}

void PlayTriggerAni(Ref<Animator> ani, std::string_view triggerName) {
    // Clears triggers still pending, so that an earlier one cannot fire along with the new one.
    ResetAllTriggers(ani);
    if (ani) ani->SetTrigger(triggerName);
}

void ResetAllTriggers(Ref<Animator> animator) {
    if (animator) animator->ResetAllTriggers();
}

void ChangeLayer(SceneObject& objTrans, int layer) {
    // Inactive objects are included, so a hidden part has the right layer when it is shown later.
    objTrans.Visit(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void ClearChildren(SceneObject& parent) {
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) parent.Child(index).Destroy();
}

void ClearChildrenImmediate(SceneObject& parent) {
    // Works from a list taken beforehand, because `DestroyNow` changes the tree during the walk.
    // Destroying one child may take another with it, hence the test of each reference.
    const std::vector<ObjectRef> children = parent.Children();
    for (const ObjectRef& child : std::views::reverse(children)) {
        if (child) child->DestroyNow();
    }
}

// Asks this object first, then searches each child's subtree in order, stopping at the first hit.
// A match deep under the first child therefore wins over a shallower one under the second. The
// result is empty if nothing matches.
ObjectRef FindChildRecursively(const SceneObject& parent, std::string_view name) {
    ObjectRef found = parent.Find(name);
    for (int index = 0; !found && index < parent.ChildCount(); ++index) {
        found = FindChildRecursively(parent.Child(index), name);
    }
    return found;
}

void CopyTransform(const SceneObject& from, SceneObject& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
}

void UILookAt(SceneObject& transform, Vec3 dir, Vec3 lookAxis) { transform.SetRotation(FromToRotation(lookAxis, dir)); }

void EnableGPUInstance(SceneObject& parent) {
    for (const auto& renderer : parent.GetAllInChildren<MeshRenderer>()) renderer->properties = {};
}

// With one object straight ahead on level ground and `angle` 12, the turns 0, 5 and 10 are blocked
// and the direction at 15 degrees is returned.
Vec3 GetNoObjDirection(const SceneObject& transform, const std::vector<ObjectRef>& list, float angle) {
    for (int turn = 0; turn < 360; turn += 5) {
        const Vec3 direction = AngleAxis(static_cast<float>(turn), Axis::Up) * transform.Forward();
        const auto blocks = [&](const ObjectRef& other) {
            // Empty references and the object itself never block. The comparison is strict, so an
            // object at exactly `angle` does not block either.
            return other && other.Get() != &transform &&
                   AngleBetween(direction, other->Position() - transform.Position()) < angle;
        };
        if (std::none_of(list.begin(), list.end(), blocks)) return direction;
    }
    return transform.Forward();
}

}  // namespace Orra::Common::Tools
