#pragma once

#include "corvane/SimpleCallback.h"

namespace Corvane {

class UIController;

/// The curtain over a scene's pages. Durations are real seconds.
namespace Overlay {

/// Takes the first `IOverlayPanel` among the controller's children, or makes a black one.
void Initialise(UIController& controller);
void Show(float duration, SimpleCallback onCompleted = {});
void Hide(float duration, SimpleCallback onCompleted = {});
void Clear();

}  // namespace Overlay
}  // namespace Corvane
