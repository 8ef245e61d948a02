#pragma once

namespace Engine {
class SceneObject;
}

/// Something that can be aimed at.
class ITargetable {
public:
    virtual ~ITargetable() = default;

    virtual Engine::SceneObject& Transform() const = 0;
    virtual bool IsDead() const = 0;
    /// How far it has walked in this life.
    virtual float MoveDistance() const = 0;
};
