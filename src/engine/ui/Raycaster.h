#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Lets the pointer hit the graphics of its object's canvas, while it is enabled. A canvas inside that one
/// needs a raycaster of its own.
class Raycaster final : public UiComponent {};

/// A component with this interface decides where its object and the descendants can be hit. It is asked
/// even while it is disabled.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace Engine
