/*
 * Holds a clamped value and draws it as a share of a bar. A press or drag reaches `SliderGrip`,
 * which turns the pointer's place on the track into a value for `SetValue`; that redraws and then
 * signals a change. The grip is a separate component, added by the first call of
 * `SetInteractable`.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

int AxisOf(FillFrom direction) { return direction == FillFrom::Bottom || direction == FillFrom::Top ? 1 : 0; }

/// Between a share of the bar and a fraction of the rectangle, either way.
float Oriented(float share, FillFrom direction) {
    // Fractions count from the left and the bottom, so a share of 0.25 from the right ends at
    // 0.75. Mirroring twice gives the share back, which lets drawing and pointer input use the
    // same function.
    return direction == FillFrom::Right || direction == FillFrom::Top ? 1 - share : share;
}

void SetAnchorsAlong(RectTransform& rectangle, int axis, float from, float to) {
    Vec2 min = rectangle.AnchorMin();
    Vec2 max = rectangle.AnchorMax();
    // From the right or the top, `from` is 1 and `to` is smaller, so the two are sorted. The other
    // axis keeps its anchors.
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rectangle.SetAnchors(min, max);
}

/// The part of a slider that listens to the pointer.
class SliderGrip final : public Component {
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }

    void OnPointerDrag(const PointerEvent& event) override {
        const auto slider = Object().Get<Slider>();
        if (!slider || !slider->IsEnabled() || !CanvasGroup::AllowsInteraction(Object())) return;
        const Rect track = slider->Rectangle().LocalRect();
        const Vec2 fraction = (slider->Rectangle().ScreenToLocal(event.position) - track.Min()) / track.Size();
        const float share = Oriented(fraction[AxisOf(slider->direction)], slider->direction);
        // The share may lie outside 0 to 1 when the pointer leaves the track; `SetValue` clamps
        // the result.
        slider->SetValue(Lerp(slider->minValue, slider->maxValue, share));
    }
};

}  // namespace

void Slider::SetValue(float value) {
    // Comparisons with NaN are false, so NaN takes the lower bound here.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    // The value is stored before the signal, so a listener reads the new one, and setting the same
    // value again from there does not signal again.
    const bool changed = std::exchange(m_value, value) != value;
    // Redraws even for an equal value, since the bounds may have changed.
    Show();
    if (changed) onValueChanged(value);
}

float Slider::Share() const { return maxValue > minValue ? Clamp01((m_value - minValue) / (maxValue - minValue)) : 0; }

void Slider::SetInteractable(bool interactable) { Object().GetOrAdd<SliderGrip>().SetEnabled(interactable); }

void Slider::Show() {
    const int axis = AxisOf(direction);
    const float end = Oriented(Share(), direction);
    if (fill && fill->mode == ImageMode::Filled) {
        fill->fillAmount = Share();
    } else if (fill) {
        SetAnchorsAlong(fill->Rectangle(), axis, Oriented(0, direction), end);
    }
    // Both anchors fall on the same point, so the handle follows the end of the bar without being
    // stretched along it.
    if (handle) SetAnchorsAlong(*handle, axis, end, end);
}

}  // namespace Engine
