#pragma once

#include "orra/common/SingletonMono.h"

/// Moves the point that the cameras follow.
class TurnBaseCameraController final : public Orra::Common::SingletonMono<TurnBaseCameraController> {
public:
    Engine::ObjectRef CameraTarget;
    float cameraTargetOffset = 10;

    /// Makes the cameras follow `CameraTarget`.
    void Init();
    void MoveTo(Engine::Vec3 targetPos, float cameraLookAtTime);
    void SetToEnemeyTurn() {}
    void SetToPlayerTurn() {}
};
