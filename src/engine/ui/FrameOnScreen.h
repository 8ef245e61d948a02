#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A frame round its parent's rectangle, `margin` units wide, whose anchors fill the parent. Where a side of
/// the frame would pass the screen's edge, the frame draws in on both sides of that axis alike, as far as the
/// edge but never inside the parent: round something at an edge it ends at the edge and stays centred on it.
class FrameOnScreen final : public UiComponent {
public:
    float margin = 0;

private:
    /// Runs after the frame's routines have placed and sized the parent.
    void OnLateUpdate() override;
};

}  // namespace Engine
