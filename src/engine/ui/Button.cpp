#include "engine/ui/Button.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pointer.h"

namespace Engine {
namespace {

constexpr Colour PressedTint{0.82F, 0.82F, 0.82F, 1};
constexpr Colour MutedTint{0.6F, 0.6F, 0.6F, 1};
constexpr float PressedScale = 0.95F;
/// A button this much of the screen's height is a backdrop, which would show its edges if it sank.
constexpr float BackdropShare = 0.5F;
/// It springs back over this long, so that even the quickest tap is seen.
constexpr float ReleaseSeconds = 0.1F;

}  // namespace

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

bool Button::IsPressed() const { return m_pressed && !Pointer::IsDragging(); }

void Button::OnPointerDown(const PointerEvent& /*event*/) { m_pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    if (IsPressed()) m_releaseTime = Time::RealNow();
    m_pressed = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick();
}

void Button::Affect(Painter& painter) const {
    if (transition == ButtonTransition::ColourTint && !interactable) painter.tint = painter.tint * MutedTint;

    const float depth = IsPressed() ? 1 : 1 - static_cast<float>(Time::RealNow() - m_releaseTime) / ReleaseSeconds;
    if (depth <= 0 || transition == ButtonTransition::None) return;
    if (transition == ButtonTransition::SpriteSwap) {
        if (pressedSprite) painter.replacementSprite = &pressedSprite;
        return;
    }
    if (transition == ButtonTransition::ColourTint)
        painter.tint = painter.tint * Lerp(Colours::White, PressedTint, depth);

    const Rect area = Rectangle().ScreenRect();
    if (area.height < Screen::Current().Size().y * BackdropShare) {
        painter.ScaleAbout({area.Centre(), 0}, Lerp(1.0F, PressedScale, depth));
    }
}

}  // namespace Engine
