#pragma once

#include "corvane/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

/// Pops a rectangle in or out, swelling to `scaleMultiplier` on the way. It runs in scaled time.
class UIScaleAnimation {
public:
    explicit UIScaleAnimation(Engine::Ref<Engine::RectTransform> rect) : rect(rect) {}

    Engine::Ref<Engine::RectTransform> RectTransform() const { return rect; }

    void Show(float scaleMultiplier, float duration, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier, float duration, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});

private:
    struct Pop;

    void Play(const Pop& pop, float scaleMultiplier, float duration, float delay, bool immediately,
              SimpleCallback onCompleted);

    Engine::Ref<Engine::RectTransform> rect;
    TweenHandle scaleTweenCase;
};

}  // namespace Corvane
