/*
 * Adds the component that drives the cases, then empties and sizes the lists and passes on the
 * easing settings.
 */
#include "corvane/tween/Initialiser_New.h"

#include "corvane/tween/Tween.h"

namespace Corvane {

void TweenSetUp::StartTweensOn(Engine::SceneObject& host) const {
    host.Add<Tween>();
    Tween::Initialise(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(easingSettings);
}

}  // namespace Corvane
