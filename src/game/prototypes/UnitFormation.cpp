/*
 * Lays out a square grid of places around the object, one per child.
 */
#include "game/prototypes/UnitFormation.h"

#include "engine/core/SceneObject.h"

using namespace Engine;

void UnitFormation::UnitBackToFormation() {
    if (!backToDefaultCoroutine) backToDefaultCoroutine = StartRoutine(UnitBackToDefaultPosCoroutine());
}

Routine UnitFormation::UnitBackToDefaultPosCoroutine() {
    constexpr float MarchSeconds = 2;
    unitCount = Object().ChildCount();
    unitPerRow = TruncateToInt(std::ceil(std::sqrt(static_cast<float>(unitCount))));
    const int middle = (unitPerRow - 1) / 2;

    m_places.clear();
    for (int i = 0; i < unitCount; ++i) {
        // Five children give rows of 3 and a middle of 1, so child 4 gets the object's own
        // position. Without children, the division by unitPerRow is not reached.
        const Vec3 cell{i / unitPerRow - middle, 0, i % unitPerRow - middle};
        m_places.push_back(Object().Position() + cell * unitSpacing);
    }
    co_await Seconds(MarchSeconds);
}
