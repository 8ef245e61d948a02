#include "corvane/pages/Overlay.h"

#include <optional>

#include "corvane/pages/OverlayPanels.h"
#include "corvane/pages/UIController.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Corvane::Overlay {
namespace {

constexpr int TopSortingOrder = 999;

struct Statics {
    Ref<IOverlayPanel> overlayPanel;
    std::optional<DummyOverlayPanel> dummy;
};

Ref<IOverlayPanel>& Panel() { return PerRun<Statics>().overlayPanel; }

Ref<IOverlayPanel> MakeDummy(SceneObject& parent) {
    SceneObject& object = parent.BuildChild("[TEMP OVERLAY]", [](SceneObject& overlay) {
        overlay.SetLayer(TagLayer::layer_UI());
        overlay.Add<RectTransform>().Stretch();
        Canvas& canvas = overlay.Add<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = TopSortingOrder;
        overlay.Add<Raycaster>();
    });
    DummyOverlayPanel& dummy = PerRun<Statics>().dummy.emplace();
    dummy.SetCanvas(object.Get<Canvas>());
    return {object.Id(), &dummy};
}

Ref<IOverlayPanel> FindOrMakePanel(SceneObject& parent) {
    for (const ObjectRef& child : parent.Children()) {
        if (const auto panel = child->Get<IOverlayPanel>()) return panel;
    }
    return MakeDummy(parent);
}

bool RequirePanel() {
    if (!Panel()) Log::Error("[Overlay]: The scene has no overlay panel!");
    return bool(Panel());
}

}  // namespace

void Initialise(UIController& controller) {
    Panel() = FindOrMakePanel(controller.Object());
    Panel()->Initialise();
    Panel()->SetState(false);
}

void Show(float duration, SimpleCallback onCompleted) {
    if (!RequirePanel()) return;
    Panel()->SetState(true);
    Panel()->Show(duration, std::move(onCompleted));
}

void Hide(float duration, SimpleCallback onCompleted) {
    if (!RequirePanel()) return;
    Panel()->Hide(duration, [panel = Panel(), onCompleted = std::move(onCompleted)] {
        if (panel) panel->SetState(false);
        onCompleted();
    });
}

void Clear() {
    if (const auto panel = std::exchange(Panel(), nullptr)) panel->Clear();
}

}  // namespace Corvane::Overlay
