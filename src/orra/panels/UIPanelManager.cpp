/*
 * Keeps the list in which panels are looked up, and makes and destroys their objects. Panels
 * already under the manager's object join the list on creation, and later ones as they are made
 * from templates.
 */
#include "orra/panels/UIPanelManager.h"

#include "engine/ui/SafeArea.h"

using namespace Engine;

namespace Orra::UI {

void UIPanelManager::OnCreate() {
    SingletonMono::OnCreate();
    constexpr std::size_t UsualMost = 100;
    // Spares reallocations only; the list may grow past it.
    UIPanels.reserve(UsualMost);
    for (const Ref<UIPanel>& panel : Object().GetAllInChildren<UIPanel>()) UIPanels.push_back(panel);
}

void UIPanelManager::ClearGameLayerView() {
    const ObjectRef node = UI::LayerDic().ValueOrDefault(Layer::game);
    // Walks a copy, since `Discard` erases from `UIPanels`. An entry can turn empty on the way,
    // when its panel went with an earlier one.
    for (const Ref<UIPanel>& panel : std::vector(UIPanels.rbegin(), UIPanels.rend())) {
        if (node && panel && panel->Object().Parent() == node) Discard(panel->Object());
    }
    UI::RefreshCanvasRenderMode();
}

Template UIPanelManager::TemplateNamed(std::string_view name) const {
    for (const Template& source : panelTemplates) {
        if (source.Name() == name) return source;
    }
    return {};
}

SceneObject& UIPanelManager::Instantiate(const Template& source, Layer layer) {
    SceneObject& object = source.Instantiate(*UI::LayerDic().At(layer));
    object.Add<SafeArea>();
    return object;
}

void UIPanelManager::Discard(SceneObject& object) {
    // Panels nested in the object leave the list too, before it is destroyed.
    std::erase_if(UIPanels, [&](const Ref<UIPanel>& panel) { return !panel || panel->Object().IsInside(object); });
    object.Destroy();
}

}  // namespace Orra::UI
