#pragma once

#include "engine/ui/Raycaster.h"

/// On a blocker that covers the screen: lets the pointer through where `mask` is.
class MaskControl : public Engine::Component, public Engine::IRaycastFilter {
public:
    Engine::ObjectRef mask;  ///< Has a rectangle.

    bool IsRaycastLocationValid(Engine::Vec2 sp) const override {
        if (!IsActiveAndEnabled() || !mask) return true;
        return !mask->Get<Engine::RectTransform>()->ContainsScreenPoint(sp);
    }
};
