#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class RigidBody;
}

namespace Corvane::Larkspur {

/// The limb bodies of a model, which stay switched off while it is animated.
class RagdollBehavior {
public:
    /// One limb, and the pose that it had when it was collected.
    struct RigidbodyCase {
        Engine::Ref<Engine::RigidBody> rigidbody;
        Engine::Ref<Engine::Collider> collider;  ///< Optional.
        Engine::Vec3 localPosition{};
        Engine::Quat localRotation = Engine::NoRotation;
        Engine::Vec3 localScale{1, 1, 1};

        void Disable() const;
    };

    /// Collects and disables the bodies on the ragdoll layer in and below `root`.
    void Initialise(const Engine::SceneObject& root);
    void Disable() const;

private:
    std::vector<RigidbodyCase> rbCases;
};

}  // namespace Corvane::Larkspur
