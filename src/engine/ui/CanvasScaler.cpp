/*
 * Turns the screen's size into pixels per unit, and refits the canvas on the same object when
 * attached or given a new match.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::SetMatch(float match) {
    m_match = Clamp01(match);
    RefitCanvas();
}

float CanvasScaler::ScaleFactor() const {
    if (mode == ScaleMode::Constant) return constantScale;
    // For 1080 by 2400 against 1080 by 1920 the ratios are 1 and 1.25: Expand takes 1, Shrink
    // 1.25, and a match of 0.5 gives 1.125.
    const Vec2 ratio = Screen::Current().Size() / referenceResolution;
    if (screenMatch == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatch == ScreenMatch::Shrink) return std::max(ratio.x, ratio.y);
    return Lerp(ratio.x, ratio.y, m_match);
}

void CanvasScaler::OnAttach() {
    UiComponent::OnAttach();
    RefitCanvas();
}

void CanvasScaler::RefitCanvas() const {
    if (const auto canvas = Object().Get<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
