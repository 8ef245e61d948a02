/*
 * Finds a camera's noise component once and shakes the camera by tweening that noise's gain along
 * an envelope.
 */
#include "corvane/camera/VirtualCameraCase.h"

#include "corvane/tween/Tween.h"

using namespace Engine;

namespace Corvane {

void VirtualCameraCase::Initialise() { m_noise = virtualCamera->Object().Get<CameraNoise>(); }

void VirtualCameraCase::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    TweenExtensions::KillActive(shakeTweenCase);
    if (!m_noise) return;
    const float fadeOutAt = fadeInTime + duration;
    // With fades of 0.1 and 0.3, a duration of 0.5 and a gain of 1, the gain reaches 2 at 0.1,
    // holds until 0.6 and is back at 0 at 0.9.
    const Curve envelope{{0, 0}, {fadeInTime, 2 * gain}, {fadeOutAt, 2 * gain}, {fadeOutAt + fadeOutTime, 0}};
    const auto apply = [noise = m_noise, envelope](float time) { noise->amplitudeGain = envelope.Evaluate(time); };
    shakeTweenCase = Tween::DoFloat(0, envelope.Duration(), envelope.Duration(), {m_noise.Get(), apply});
}

}  // namespace Corvane
