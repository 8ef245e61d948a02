#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "orra/common/SingletonMono.h"
#include "orra/panels/UIPanel.h"

namespace Orra::UI {

/// Finds panels by their class, and makes those that do not exist yet.
class UIPanelManager : public Common::SingletonMono<UIPanelManager> {
public:
    Engine::Signal<UIPanel&> onShow;
    Engine::Signal<UIPanel&> onHide;
    std::vector<Engine::Ref<UIPanel>> UIPanels;
    /// Each is named after the class of the panel at its root.
    std::vector<Engine::Template> panelTemplates;

    /// `layer` counts only for a panel that has to be made. None, with an error, if it cannot be.
    template <class T>
    Engine::Ref<T> ShowView(Layer layer = Layer::game) {
        const Engine::Ref<T> panel = GetView<T>();
        if (!panel) return AddView<T>(layer);
        panel->Show();
        onShow(*panel);
        return panel;
    }

    template <class T>
    Engine::Ref<T> HideView() {
        const Engine::Ref<T> panel = GetView<T>();
        if (!panel) return {};
        panel->Hide();
        onHide(*panel);
        return panel;
    }

    template <class T>
    bool HasView() const {
        return bool(GetView<T>());
    }

    /// The first `T`, or none.
    template <class T>
    Engine::Ref<T> GetView() const {
        return FirstOf<T>(UIPanels.begin(), UIPanels.end());
    }

    /// The last `T`, with the panels inside it.
    template <class T>
    void DestroyView() {
        const Engine::Ref<T> panel = FirstOf<T>(UIPanels.rbegin(), UIPanels.rend());
        if (!panel) return;
        Discard(panel->Object());
        UI::RefreshCanvasRenderMode();
    }

    /// Destroys the panels of the `game` layer.
    void ClearGameLayerView();

protected:
    void OnCreate() override;

private:
    template <class T, class Iterator>
    static Engine::Ref<T> FirstOf(Iterator panel, Iterator end) {
        for (; panel != end; ++panel) {
            if (const Engine::Ref<T> match = panel->template As<T>()) return match;
        }
        return {};
    }

    template <class T>
    Engine::Ref<T> AddView(Layer layer = Layer::game) {
        const Engine::Template source = TemplateNamed(Engine::TypeName(typeid(T)));
        if (!source || !source.Prototype().template Get<T>()) {
            Engine::Log::Error("找不到对应的资源 {}, 请检查资源加载的配置", Engine::TypeName(typeid(T)));
            return {};
        }
        Engine::SceneObject& object = Instantiate(source, layer);
        UIPanels.emplace_back(object.Get<T>());
        return ShowView<T>();
    }

    Engine::Template TemplateNamed(std::string_view name) const;
    static Engine::SceneObject& Instantiate(const Engine::Template& source, Layer layer);
    void Discard(Engine::SceneObject& object);
};

}  // namespace Orra::UI
