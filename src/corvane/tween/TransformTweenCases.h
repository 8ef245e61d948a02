#pragma once

#include "corvane/tween/TweenCase.h"

/// Tweens of an object's place and size. Each starts from the value that the object has now, and ends
/// with the object. The scene must hold an `Initialiser_New`.
namespace Corvane::TransformTweenCases {

/// To a point in the world.
TweenCase& DOMove(Engine::SceneObject& object, Engine::Vec3 resultValue, float time, float delay = 0,
                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
TweenCase& DOScale(Engine::SceneObject& object, Engine::Vec3 resultValue, float time, float delay = 0,
                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
/// To Euler angles in the world, angle by angle.
TweenCase& DORotate(Engine::SceneObject& object, Engine::Vec3 resultValue, float time, float delay = 0,
                    bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);

/// To one scale and on to another.
TweenCase& DOPushScale(Engine::SceneObject& object, Engine::Vec3 firstScale, Engine::Vec3 secondScale, float firstTime,
                       float secondTime, Ease::Type firstEasing = Ease::Type::Linear,
                       Ease::Type secondEasing = Ease::Type::Linear, float delay = 0, bool unscaledTime = false,
                       UpdateMethod updateMethod = UpdateMethod::Update);
/// From the least scale to the greatest and back, once.
TweenCase& DOPingPongScale(Engine::SceneObject& object, float minValue, float maxValue, float time,
                           Ease::Type risingEasing, Ease::Type fallingEasing, float delay = 0,
                           bool unscaledTime = false);

}  // namespace Corvane::TransformTweenCases
