#pragma once

#include "engine/core/SceneObject.h"

/// A sketch of a squad, whose units are the children of its object. A `UnitFormation` stands beside it.
class TeamEntity : public Engine::Component {
public:
    bool IsAttacking = false;
    bool IsDamaged = false;
    float meleeStopDistance = 10;
    Engine::Template unitPrefab;
    Engine::Vec3 unitRotation{};  ///< Euler angles.

    int UnitCount() const { return Object().ChildCount(); }

    void Init() {}
    void Attack() {}
    void AddUnit(int count) const;
    /// Switches off every second unit, the first included, and takes it out of the squad.
    void GM_RemoveHalfUnits() const;
};
