/*
 * Wraps `StartTweenCase` in one short call for each kind of UI change. An alias picks the property
 * to drive, and the function packs the timing into one argument and hands on the component and its
 * target value. The returned `TweenCase` lets the caller go on working with the started tween.
 */
#pragma once

// Tweens of UI components. Each starts from the value that the component has now, and ends with it.

#include "corvane/tween/TweenCaseFunction.h"
#include "corvane/tween/TweenProperties.h"

namespace Corvane {

namespace UITweenCases {

using CanvasGroupFade = PropertyTween<TweenProperties::GroupAlpha>;

inline TweenCase& DOFade(Engine::CanvasGroup& group, float resultValue, float time, float delay = 0,
                         bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update) {
    // The timing is filled in by position. `time` and `delay` are both floats, so swapping them
    // would still compile.
    return StartTweenCase<CanvasGroupFade>({time, delay, unscaledTime, updateMethod}, group, resultValue);
}

}  // namespace UITweenCases

namespace GraphicTweenCases {

using Fade = PropertyTween<TweenProperties::GraphicAlpha>;
using GraphicColor = PropertyTween<TweenProperties::GraphicColour>;

inline TweenCase& DOFade(Engine::Graphic& graphic, float resultValue, float time, float delay = 0,
                         bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update) {
    return StartTweenCase<Fade>({time, delay, unscaledTime, updateMethod}, graphic, resultValue);
}

// The target's alpha counts too: a graphic at alpha 0.4 sent to a colour with alpha 1 ends opaque.
// Copy the present alpha into `resultValue` to keep it.
inline TweenCase& DOColor(Engine::Graphic& graphic, Engine::Colour resultValue, float time, float delay = 0,
                          bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update) {
    return StartTweenCase<GraphicColor>({time, delay, unscaledTime, updateMethod}, graphic, resultValue);
}

}  // namespace GraphicTweenCases

namespace RectTransformTweenCases {

using AnchoredPosition = PropertyTween<TweenProperties::AnchoredPosition>;

// `resultValue.z` is the local z, so pass the present one for a move within the plane.
inline TweenCase& DOAnchoredPosition(Engine::RectTransform& rect, Engine::Vec3 resultValue, float time, float delay = 0,
                                     bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update) {
    return StartTweenCase<AnchoredPosition>({time, delay, unscaledTime, updateMethod}, rect, resultValue);
}

}  // namespace RectTransformTweenCases
}  // namespace Corvane
