#pragma once

#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"
#include "game/prototypes/BowShot.h"

/// Aims the arrows of enemy archers, of which the game has none.
class RangeAttack_Enemy {
public:
    /// Shared by all archers. A range runs from its x to its y.
    struct Aim {
        Engine::Vec2 speedRange{6, 50};
        Engine::Vec2 angleRange{0, 45};
        Engine::Vec2 targetOffsetX{-0.5F, 0.5F};
        Engine::Vec2 targetOffsetZ{-0.5F, 0.5F};
        Engine::Vec3 gravity = Engine::Physics::Gravity;
        BowShot shot;  ///< The one found last.
    };

    static Aim& Shared() { return Engine::PerRun<Aim>(); }

    /// Goes back to the engine's gravity.
    void Init() const { Shared().gravity = Engine::Physics::Gravity; }

    /// Of an arrow that is shot from `shootY` above the ground and lands about as far away as the target.
    static Engine::Vec3 GetVelocity(const Engine::SceneObject& shooter, Engine::Vec3 target, float shootY);
    /// Finds the weakest shot that carries that far; failing that, the strongest.
    static void CalculateForceAndAngle(float distance, float height);
};
