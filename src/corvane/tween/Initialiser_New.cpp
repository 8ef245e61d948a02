#include "corvane/tween/Initialiser_New.h"

#include "corvane/tween/Tween.h"

namespace Corvane {

void Initialiser_New::OnCreate() {
    Object().Add<Tween>();
    Tween::Initialise(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(easingSettings);
}

}  // namespace Corvane
