#pragma once

#include <string_view>

#include "corvane/modules/init/Initialiser.h"

namespace Engine {
class Camera;
class CanvasScaler;
class Image;
class Text;
}  // namespace Engine

namespace Corvane {

/// The loading screen. It shows `GameLoading`'s messages, and fades away for good when that has finished.
class LoadingGraphics : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::Camera> loadingCamera;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Image> backgroundImage;

    void Initialise();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLoading(float state, std::string_view message) const;
    void OnLoadingFinished();
};

class GameLoadingInitModule : public InitModule {
public:
    bool manualControlMode = false;
    Engine::Template loadingCanvasObject;  ///< Optional; with a `LoadingGraphics` at its root.

    GameLoadingInitModule() : InitModule("Game Loading Settings") {}

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace Corvane
