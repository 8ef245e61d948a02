#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// How a button shows that it is pressed. Only the drawing changes: its pose and colours are left to others.
enum class ButtonTransition {
    None = 0,
    ColourTint = 1,  ///< It darkens and sinks a little, children and all; it is greyed while not interactable.
    SpriteSwap = 2,  ///< Its own image shows `pressedSprite`.
    Animation = 3,   ///< It only sinks.
};

/// Takes the clicks on its object's graphic and on those of the descendants.
class Button final : public UiComponent {
public:
    Signal<> onClick;
    bool interactable = true;  ///< Off: it swallows clicks. A disabled button leaves them to its ancestors.
    ButtonTransition transition = ButtonTransition::ColourTint;
    Sprite pressedSprite;

    /// Its own flag and its canvas groups'.
    bool IsInteractable() const;
    /// From the press until the release, or until the press becomes a drag.
    bool IsPressed() const;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { m_pressed = false; }
    void Affect(Painter& painter) const override;

    bool m_pressed = false;
    double m_releaseTime = -1;  ///< In real time.
};

}  // namespace Engine
