#pragma once

#include "engine/core/Callback.h"

namespace Corvane {

/// One callback without arguments.
using SimpleCallback = Engine::Callback<>;
/// Any number of them, called in the order added.
using SimpleEvent = Engine::Signal<>;

}  // namespace Corvane
