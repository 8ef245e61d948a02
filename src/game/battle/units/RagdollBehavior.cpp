/*
 * Finds a model's ragdoll limbs, records their pose and keeps their physics switched off.
 */
#include "game/battle/units/RagdollBehavior.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Corvane::Larkspur {

// Needs a live `rigidbody`; the outer `Disable` checks that first, as a limb may be gone by then.
void RagdollBehavior::RigidbodyCase::Disable() const {
    rigidbody->ComeToRest();
    rigidbody->Sleep();
    if (collider) collider->SetEnabled(false);
}

void RagdollBehavior::Initialise(const SceneObject& root) {
    // A second call starts afresh instead of listing limbs twice.
    rbCases.clear();
    for (const Ref<RigidBody>& body : root.GetAllInChildren<RigidBody>()) {
        const SceneObject& limb = body->Object();
        if (limb.Layer() != TagLayer::layer_Ragdoll()) continue;
        rbCases.push_back({body, limb.Get<Collider>(), limb.LocalPosition(), limb.LocalRotation(), limb.LocalScale()});
        rbCases.back().Disable();
    }
}

void RagdollBehavior::Disable() const {
    for (const RigidbodyCase& limb : rbCases) {
        if (limb.rigidbody) limb.Disable();
    }
}

}  // namespace Corvane::Larkspur
