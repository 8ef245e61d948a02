#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {
class Image;
}

/// The highlight square over the control that the player should use.
class TutorialMask : public Engine::Component {
public:
    Engine::Ref<Engine::Image> maskImage;
    float k_DefaultRadius = 120;  ///< The square's side while it is hidden.

    /// The side is taken from `image` if there is one, else it is `radius`; 0 or less keeps the old one.
    void ShowMask(Engine::Vec3 target, Engine::Ref<Engine::Image> image, float radius);
    void HideMask();

    static float GetRadius(const Engine::Image& image);

private:
    void SetSide(float side);
};
