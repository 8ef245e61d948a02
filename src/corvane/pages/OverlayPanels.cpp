#include "corvane/pages/OverlayPanels.h"

#include "corvane/tween/UITweenCases.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Corvane {

void FadeOverlayPanel::Initialise() {
    canvas = Object().Get<Canvas>();
    canvasGroup = Object().GetOrAdd<CanvasGroup>();
    canvasGroup->alpha = 0;
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    FadeTo(1, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    FadeTo(0, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::SetState(bool state) { canvas->SetEnabled(state); }

void FadeOverlayPanel::FadeTo(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    TweenExtensions::KillActive(tweenCase);
    tweenCase = UITweenCases::DOFade(*canvasGroup, alpha, duration).SetUnscaledMode(true).SetEasing(easing);
    tweenCase->OnComplete(std::move(onCompleted));
}

void DummyOverlayPanel::Initialise() {
    image = canvas->Object().AddChild("Overlay Image").Add<Image>();
    image->Rectangle().Stretch();
    image->colour = Colours::Clear;
}

void DummyOverlayPanel::Clear() {
    TweenExtensions::KillActive(fadeTweenCase);
    if (image) image->Object().Destroy();
}

void DummyOverlayPanel::SetState(bool state) { canvas->SetEnabled(state); }

void DummyOverlayPanel::FadeTo(float alpha, float duration, SimpleCallback onCompleted) {
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = GraphicTweenCases::DOFade(*image, alpha, duration).SetUnscaledMode(true);
    fadeTweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Corvane
