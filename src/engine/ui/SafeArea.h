#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Anchors its rectangle to the screen's safe area, from the moment it is enabled. The parent fills the screen.
class SafeArea final : public UiComponent {
private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Engine
