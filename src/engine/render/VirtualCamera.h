#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Shakes the virtual camera on its object.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0;  ///< At 1 the picture moves by up to a hundredth of its height.
    float frequency = 14;     ///< Swings per second of scaled time, roughly.

    /// How far the picture is moved now, in screen heights.
    Vec2 Offset() const;
};

/// Where a camera should be. A `CameraBrain` takes the view of the one with the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    Ref<SceneObject> follow;  ///< None: it stays where its object is.
    Vec3 followOffset{};      ///< In the world's axes.
    Ref<SceneObject> lookAt;  ///< None: it looks as its object does.
    Vec3 aimOffset{};         ///< In the world's axes.

    /// The active and enabled one with the highest priority; of equals, the one enabled last.
    static Ref<VirtualCamera> Live();

    /// Its view at this moment, noise included.
    struct Shot {
        Vec3 position{};
        Quat rotation = NoRotation;
        float fieldOfView = 60;
        float focusDistance = 0;  ///< To what it looks at; 0 without a target.
    };
    Shot CurrentShot() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
