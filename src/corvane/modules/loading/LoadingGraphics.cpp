/*
 * Shows the loading messages on a canvas that outlives the change of scene, then fades it out and
 * destroys it. The init module creates the canvas, if it has a template for one, and passes on the
 * choice of manual control.
 */
#include "corvane/modules/loading/LoadingGraphics.h"

#include "corvane/CoreExtensions.h"
#include "corvane/modules/loading/GameLoading.h"
#include "corvane/pages/UIUtils.h"
#include "corvane/tween/UITweenCases.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Corvane {

void LoadingGraphics::Initialise() {
    // The canvas is created without a parent, so it has to keep itself alive through the scene
    // change that it covers.
    Object().KeepAcrossScenes();
    canvasScaler->SetMatch(UIUtils::IsWideScreen(*loadingCamera) ? 1 : 0);
    loadingText->SetText("Loading..");
}

void LoadingGraphics::OnEnable() {
    GameLoading::OnLoading().Add(Bind<&LoadingGraphics::OnLoading>(this));
    GameLoading::OnLoadingFinished().Add(Bind<&LoadingGraphics::OnLoadingFinished>(this));
}

void LoadingGraphics::OnDisable() {
    // These bindings must name the same methods and object as those in `OnEnable`.
    GameLoading::OnLoading().Remove(Bind<&LoadingGraphics::OnLoading>(this));
    GameLoading::OnLoadingFinished().Remove(Bind<&LoadingGraphics::OnLoadingFinished>(this));
}

void LoadingGraphics::OnLoading(float /*state*/, std::string_view message) const {
    loadingText->SetText(std::string(message));
}

void LoadingGraphics::OnLoadingFinished() {
    constexpr float FadeSeconds = 0.6F;
    GraphicTweenCases::DOFade(*loadingText, 0, FadeSeconds).SetUnscaledMode(true);
    // Only this fade destroys the object. It starts last and takes the same 0.6 seconds, so the
    // text has its full fade too.
    GraphicTweenCases::DOFade(*backgroundImage, 0, FadeSeconds)
        .SetUnscaledMode(true)
        .OnComplete(Bind<&SceneObject::Destroy>(&Object()));
}

void GameLoadingInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (loadingCanvasObject) {
        CoreExtensions::ResetLocal(loadingCanvasObject.Instantiate()).Get<LoadingGraphics>()->Initialise();
    }
    if (manualControlMode) GameLoading::EnableManualControlMode();
}

}  // namespace Corvane
