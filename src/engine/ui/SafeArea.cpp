/*
 * Expresses the safe area as fractions of the screen and uses them as anchors, checking at each
 * update so that a rotated or resized screen is followed.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"

namespace Engine {

void SafeArea::OnEnable() {
    Rectangle().Stretch();
    OnUpdate();
}

void SafeArea::OnUpdate() {
    const Screen& screen = Screen::Current();
    // A screen without a size would make the divisions below meaningless, so the old anchors stay.
    if (screen.width <= 0 || screen.height <= 0) return;
    const Vec2 min = screen.SafeArea().Min() / screen.Size();
    const Vec2 max = screen.SafeArea().Max() / screen.Size();
    if (min != Rectangle().AnchorMin() || max != Rectangle().AnchorMax()) Rectangle().SetAnchors(min, max);
}

}  // namespace Engine
