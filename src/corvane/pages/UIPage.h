#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {
class Canvas;
class Raycaster;
}  // namespace Engine

namespace Corvane {

/// The base of every page: a direct child of the `UIController`, with a canvas and a raycaster of its own.
/// A hidden page stays active, so its routines go on.
class UIPage : public Engine::Component {
public:
    /// Once per scene, before the page is first shown.
    virtual void Initialise() = 0;
    /// Must end by calling `UIController::OnPageOpened`. The page counts as displayed only after it returns.
    virtual void PlayShowAnimation() = 0;
    /// Must end by calling `UIController::OnPageClosed`.
    virtual void PlayHideAnimation() = 0;
    virtual void Unload() { DisableCanvas(); }

    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool displayed) { isPageDisplayed = displayed; }
    Engine::Ref<Engine::Canvas> Canvas() const { return canvas; }
    Engine::Ref<Engine::Raycaster> GraphicRaycaster() const { return graphicRaycaster; }

    /// Also fits the page to the screen's safe area.
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

protected:
    bool isPageDisplayed = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Raycaster> graphicRaycaster;
};

}  // namespace Corvane
