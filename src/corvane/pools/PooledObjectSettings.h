#pragma once

#include <optional>

#include "engine/core/SceneObject.h"

namespace Corvane {

/// How a pool hands out one object. What is not set stays as the object's last user left it.
class PooledObjectSettings {
public:
    /// With `useActiveOnHierarchy`, an active object under an inactive parent counts as free too.
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) { return Set(activate, value); }
    PooledObjectSettings& SetPosition(Engine::Vec3 value) { return Set(position, value); }
    PooledObjectSettings& SetLocalPosition(Engine::Vec3 value) { return Set(localPosition, value); }
    PooledObjectSettings& SetEulerRotation(Engine::Vec3 value) { return Set(eulerRotation, value); }
    PooledObjectSettings& SetLocalEulerRotation(Engine::Vec3 value) { return Set(localEulerRotation, value); }
    PooledObjectSettings& SetRotation(Engine::Quat value) { return Set(rotation, value); }
    PooledObjectSettings& SetLocalRotation(Engine::Quat value) { return Set(localRotation, value); }
    PooledObjectSettings& SetLocalScale(Engine::Vec3 value) { return Set(localScale, value); }
    PooledObjectSettings& SetLocalScale(float value) { return Set(localScale, Engine::Vec3(value)); }
    /// None moves the object to the top of the scene.
    PooledObjectSettings& SetParrent(Engine::ObjectRef value) { return Set(parrent, value); }

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    const std::optional<Engine::Vec3>& Position() const { return position; }
    const std::optional<Engine::Vec3>& LocalPosition() const { return localPosition; }
    const std::optional<Engine::Vec3>& EulerRotation() const { return eulerRotation; }
    const std::optional<Engine::Vec3>& LocalEulerRotation() const { return localEulerRotation; }
    const std::optional<Engine::Quat>& Rotation() const { return rotation; }
    const std::optional<Engine::Quat>& LocalRotation() const { return localRotation; }
    const std::optional<Engine::Vec3>& LocalScale() const { return localScale; }
    const std::optional<Engine::ObjectRef>& Parrent() const { return parrent; }

    bool IsFree(const Engine::SceneObject& object) const {
        return !(useActiveOnHierarchy ? object.IsActiveInTree() : object.IsActive());
    }

    /// Places the object and only then switches it, so that it wakes up where it belongs.
    void ApplyTo(Engine::SceneObject& object) const;

private:
    template <class Field, class Value>
    PooledObjectSettings& Set(Field& field, const Value& value) {
        field = value;
        return *this;
    }

    bool activate;
    bool useActiveOnHierarchy;
    std::optional<Engine::Vec3> position;
    std::optional<Engine::Vec3> localPosition;
    std::optional<Engine::Vec3> eulerRotation;
    std::optional<Engine::Vec3> localEulerRotation;
    std::optional<Engine::Quat> rotation;
    std::optional<Engine::Quat> localRotation;
    std::optional<Engine::Vec3> localScale;
    std::optional<Engine::ObjectRef> parrent;
};

}  // namespace Corvane
