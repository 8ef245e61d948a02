#pragma once

#include "corvane/tween/TweenCase.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Corvane {

/// What the `Overlay` shows. A fade replaces a running one, whose callback then never runs.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Initialise() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    virtual void SetState(bool state) = 0;
};

/// An authored panel that fades as a whole. Its object has a canvas.
class FadeOverlayPanel : public Engine::Component, public IOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    void Initialise() override;
    void Clear() override { TweenExtensions::KillActive(tweenCase); }
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;

private:
    void FadeTo(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    TweenHandle tweenCase;
    Engine::Ref<Engine::Canvas> canvas;
};

/// Plain black, for a scene that has no panel of its own.
class DummyOverlayPanel : public IOverlayPanel {
public:
    void SetCanvas(Engine::Ref<Engine::Canvas> value) { canvas = value; }

    void Initialise() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override { FadeTo(1, duration, std::move(onCompleted)); }
    void Hide(float duration, SimpleCallback onCompleted) override { FadeTo(0, duration, std::move(onCompleted)); }
    void SetState(bool state) override;

private:
    void FadeTo(float alpha, float duration, SimpleCallback onCompleted);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    TweenHandle fadeTweenCase;
};

}  // namespace Corvane
