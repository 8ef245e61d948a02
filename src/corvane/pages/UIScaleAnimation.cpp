#include "corvane/pages/UIScaleAnimation.h"

#include "corvane/tween/TransformTweenCases.h"

using namespace Engine;

namespace Corvane {

struct UIScaleAnimation::Pop {
    float from;
    float to;
    float swellShare;  ///< Of the duration.
};

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Play({.from = 0, .to = 1, .swellShare = 0.64F}, scaleMultiplier, duration, delay, immediately,
         std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Play({.from = 1, .to = 0, .swellShare = 0.36F}, scaleMultiplier, duration, delay, immediately,
         std::move(onCompleted));
}

void UIScaleAnimation::Play(const Pop& pop, float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    TweenExtensions::KillActive(scaleTweenCase);
    SceneObject& object = rect->Object();
    object.SetLocalScale(Vec3(immediately ? pop.to : pop.from));
    if (immediately) {
        onCompleted();
        return;
    }
    const float swellTime = duration * pop.swellShare;
    scaleTweenCase =
        TransformTweenCases::DOPushScale(object, Vec3(scaleMultiplier), Vec3(pop.to), swellTime, duration - swellTime,
                                         Ease::Type::CubicOut, Ease::Type::CubicIn, delay);
    scaleTweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Corvane
