#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

/// Delayed calls. The action runs in a later frame, and never if the owner's object is deactivated or
/// destroyed first; so it may capture the owner.
namespace MonoExtensions {

/// After `time` seconds of scaled time.
Engine::RoutineHandle Delay(Engine::Component& owner, float time, Engine::Callback<> action);
/// After `time` seconds of real time.
Engine::RoutineHandle DelayNoTimeScale(Engine::Component& owner, float time, Engine::Callback<> action);

// The condition is tested once a frame.
Engine::RoutineHandle WaitWhile(Engine::Component& owner, std::function<bool()> condition, Engine::Callback<> action);
Engine::RoutineHandle WaitUntil(Engine::Component& owner, std::function<bool()> condition, Engine::Callback<> action);

}  // namespace MonoExtensions
