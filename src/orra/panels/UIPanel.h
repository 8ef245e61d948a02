#pragma once

#include "orra/panels/UI.h"

namespace Orra::UI {

/// Something that `UIPanelManager` shows and hides by its class.
class UIPanel : public Engine::Component {
public:
    /// Over the other panels of its layer.
    virtual void Show() {
        Object().SetActive(true);
        if (Object().Parent()) Object().SetAsLastSibling();
        UI::RefreshCanvasRenderMode();
    }

    virtual void Hide() {
        Object().SetActive(false);
        UI::RefreshCanvasRenderMode();
    }
};

}  // namespace Orra::UI
