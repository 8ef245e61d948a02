#pragma once

#include <vector>

#include "engine/core/Component.h"

/// A sketch of a square formation for the children of its object. It works out their places, but moves none.
class UnitFormation : public Engine::Component {
public:
    float unitSpacing = 2;

    void ReFormation() {}
    /// Does nothing while the last call's two seconds are running.
    void UnitBackToFormation();
    /// In the world, one for each child at the time.
    const std::vector<Engine::Vec3>& Places() const { return m_places; }

private:
    Engine::Routine UnitBackToDefaultPosCoroutine();

    int unitCount = 0;
    int unitPerRow = 0;
    Engine::RoutineHandle backToDefaultCoroutine;
    std::vector<Engine::Vec3> m_places;
};
