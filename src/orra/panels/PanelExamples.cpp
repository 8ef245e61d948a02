/*
 * Shows a panel and a controller at work with the panel manager. The controller listens to the
 * manager's `onShow` while enabled and asks it for the meta panel at the start; the manager calls
 * the panel's `Show`, which switches two of its buttons on, and then raises `onShow`.
 */
#include "orra/panels/PanelExamples.h"

#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::UI {

void View_MetaPanel::Show() {
    UIPanel::Show();
    Init();
}

void View_MetaPanel::Init() const {
    start_button->SetActive(true);
    task_button->SetActive(true);
}

void View_MetaPanel::OnDisable() { Common::Tools::RemoveAllButtonEvent(start_button); }

void MetaUIController::OnEnable() {
    uiManager = UIPanelManager::Instance();
    uiManager->onShow.Add(Bind<&MetaUIController::OnShow>(this));
}

void MetaUIController::OnStart() {
    uiManager = UIPanelManager::Instance();
    uiManager->ShowView<View_MetaPanel>(Layer::bottom);
}

void MetaUIController::OnDisable() {
    if (uiManager) uiManager->onShow.Remove(Bind<&MetaUIController::OnShow>(this));
}

void MetaUIController::OpenLoading(Callback<> callback) {
    const auto panel = uiManager->ShowView<View_LoadingPanel>(Layer::bottom);
    currentPanel = panel;
    // When the panel could not be made, the callback is dropped without being called.
    if (panel) panel->FinishLoading.Add(std::move(callback));
}

void MetaUIController::ClearMetaUI() {
    // Hides the panels directly, so the manager's `onHide` is not raised.
    for (const Ref<UIPanel>& panel : UI::LayerDic().At(Layer::bottom)->GetAllInChildren<UIPanel>()) panel->Hide();
}

}  // namespace Orra::UI
