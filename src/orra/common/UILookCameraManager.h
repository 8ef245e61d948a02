#pragma once

#include <vector>

#include "orra/common/SingletonMono.h"

namespace Engine {
class Camera;
}

namespace Orra::Common {

/// Turns signs in the world to face the way the main camera looks, so that all lie flat on the screen.
class UILookCameraManager : public SingletonMono<UILookCameraManager> {
public:
    /// For as long as the object lives.
    void AddUIToList(Engine::SceneObject& ui);

private:
    void OnLateUpdate() override;

    Engine::Ref<Engine::Camera> mainCamera;
    std::vector<Engine::ObjectRef> uiTransList;
};

}  // namespace Orra::Common
