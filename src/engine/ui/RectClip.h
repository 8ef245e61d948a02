#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Nothing of its object or the descendants is drawn or hit outside its rectangle, taken upright on the screen.
class RectClip final : public UiComponent {
private:
    void Affect(Painter& painter) const override;
    bool Admits(Vec2 point) const override { return Rectangle().ScreenRect().Contains(point); }
};

}  // namespace Engine
