#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScaleMode { Constant, WithScreen };

enum class ScreenMatch {
    WidthOrHeight,  ///< By `Match`.
    Expand,         ///< The canvas is never smaller than the reference.
    Shrink,         ///< Never larger.
};

/// Decides how many screen pixels a unit of its object's canvas is.
class CanvasScaler final : public UiComponent {
public:
    ScaleMode mode = ScaleMode::WithScreen;
    float constantScale = 1;
    Vec2 referenceResolution{1080, 1920};
    ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;

    /// From 0, to match the reference's width, to 1, its height.
    float Match() const { return m_match; }
    /// The canvas follows at once.
    void SetMatch(float match);

    float ScaleFactor() const;

private:
    void OnAttach() override;
    void RefitCanvas() const;

    float m_match = 0;
};

}  // namespace Engine
