#pragma once

// Two panels and a controller that show how the framework is used.

#include "orra/panels/UIPanelManager.h"

namespace Orra::UI {

class View_MetaPanel : public UIPanel {
public:
    Engine::ObjectRef setting_button;
    Engine::ObjectRef shop_button;
    Engine::ObjectRef map_button;
    Engine::ObjectRef start_button;
    Engine::ObjectRef task_button;
    Engine::ObjectRef skin_button;

    void Show() override;
    void Init() const;
    void EnterGame() {}

private:
    void OnDisable() override;
};

class View_LoadingPanel : public UIPanel {
public:
    Engine::Signal<> FinishLoading;

    void Init() {}
};

/// Opens the meta panel at its start.
class MetaUIController : public Engine::Component {
public:
    void OpenLoading(Engine::Callback<> callback);
    /// Hides the panels of the `bottom` layer.
    static void ClearMetaUI();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnShow(UIPanel& /*panel*/) {}

    Engine::Ref<UIPanelManager> uiManager;
    Engine::Ref<UIPanel> currentPanel;
};

}  // namespace Orra::UI
