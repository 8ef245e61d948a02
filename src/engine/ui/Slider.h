#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Image.h"

namespace Engine {

/// A value between two bounds, shown as a bar.
class Slider final : public UiComponent {
public:
    /// Optional. A filled image gets its fill amount set; any other is stretched over that share of its parent.
    Ref<Image> fill;
    Ref<RectTransform> handle;  ///< Optional; anchored at that share of its parent.
    FillFrom direction = FillFrom::Left;
    float minValue = 0;
    float maxValue = 1;
    Signal<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamped to the bounds; NaN counts as the lower one.
    void SetValue(float value);
    /// From 0 to 1.
    float Share() const;

    /// Lets the pointer set the value. At first a slider only shows it, and leaves presses to its ancestors.
    void SetInteractable(bool interactable);

private:
    void OnEnable() override { Show(); }
    void Show();

    float m_value = 0;
};

}  // namespace Engine
