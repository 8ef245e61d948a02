#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Fades or mutes its object and all below it.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off: the buttons and sliders inside do nothing.
    bool blocksRaycasts = true;  ///< Off: the pointer goes through.

    /// False if the object is in a group that is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    void Affect(Painter& painter) const override;
    bool Admits(Vec2 /*point*/) const override { return blocksRaycasts; }
};

}  // namespace Engine
