#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/CameraView.h"

namespace Engine {

enum class CameraRole {
    Base,     ///< The main one is drawn.
    Overlay,  ///< Drawn only from a base camera's stack, over what that has drawn.
};

/// Looks along its object's +z and fills the screen.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< From the bottom of the screen to the top.
    /// On a screen narrower than this the view grows taller instead of losing its sides.
    float narrowestAspect = 9.0F / 16;
    /// Depth is as exact as this is large. A `CameraBrain` sets it from the distance to its target.
    float nearClip = 1;
    float farClip = 3000;
    LayerMask cullingMask = Layers::All;
    CameraRole role = CameraRole::Base;
    std::vector<Ref<Camera>> stack;

    /// The first base camera of `All`, or none.
    static Ref<Camera> Main();
    /// The active and enabled cameras: the scene's in the order of their enabling, then those kept across scenes.
    static std::vector<Ref<Camera>> All();

    /// Width over height.
    float Aspect() const;
    CameraView View() const;

    /// Pixels from the bottom-left corner, and in z the distance ahead: negative behind the camera.
    Vec3 WorldToScreen(Vec3 world) const { return View().WorldToScreen(world); }
    Vec3 ScreenToWorld(Vec3 screen) const { return View().ScreenToWorld(screen); }
    Ray RayThrough(Vec2 screen) const { return View().RayThrough(screen); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
