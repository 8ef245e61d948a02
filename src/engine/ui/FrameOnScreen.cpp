#include "engine/ui/FrameOnScreen.h"

#include "engine/core/Screen.h"

namespace Engine {

void FrameOnScreen::OnLateUpdate() {
    const ObjectRef parent = Object().Parent();
    const Ref<RectTransform> framed = parent ? parent->Get<RectTransform>() : nullptr;
    if (!framed) return;
    const Rect area = framed->ScreenRect();
    if (area.width <= 0 || area.height <= 0) return;
    const Vec2 unitsPerPixel = framed->Size() / area.Size();
    // From each side of the parent to the edge before it; on an axis, the nearer of the two.
    const Vec2 room = glm::min(area.Min(), Screen::Current().Size() - area.Max()) * unitsPerPixel;
    const Vec2 reach = glm::clamp(room, Vec2(0), Vec2(margin));
    if (Rectangle().OffsetMin() != -reach || Rectangle().OffsetMax() != reach) Rectangle().SetOffsets(-reach, reach);
}

}  // namespace Engine
