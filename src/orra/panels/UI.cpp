/*
 * Holds the panel canvas, its camera and its layer nodes in one per-run record, and decides how
 * the canvas is drawn. `SetContainer` has to come before `Init`, which reads the canvas and camera
 * from the container and then builds the layers. Each enabled `Symbol_UsingUICamera` adds one to a
 * shared count, and `RefreshCanvasRenderMode` picks the mode by whether that count is above zero.
 */
#include "orra/panels/UI.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "orra/common/TagLayer.h"
#include "orra/common/Tools.h"
#include "orra/panels/UIPanelManager.h"

using namespace Engine;

namespace Orra::UI {
namespace {

struct Statics {
    ObjectRef nodeUICanvas;
    Ref<Canvas> uiCanvas;
    Ref<Camera> uiCamera;
    OrderedMap<Layer, ObjectRef> layers;
    int _count = 0;  ///< Of the enabled `Symbol_UsingUICamera`s.
};

}  // namespace

void UI::SetContainer(ObjectRef container) { PerRun<Statics>().nodeUICanvas = container; }
ObjectRef UI::Container() { return PerRun<Statics>().nodeUICanvas; }
Ref<Canvas> UI::Canvas() { return PerRun<Statics>().uiCanvas; }
Ref<Camera> UI::UICamera() { return PerRun<Statics>().uiCamera; }
OrderedMap<Layer, ObjectRef>& UI::LayerDic() { return PerRun<Statics>().layers; }

void UI::Init() {
    auto& statics = PerRun<Statics>();
    if (!Container() || !Container()->Get<Engine::Canvas>()) {
        Log::Error("UI::Init needs a container with a canvas");
        return;
    }
    Container()->SetName("UICanvas(Tessel)");
    Container()->Add<UIPanelManager>();
    // Both fields must be set before `AddToBaseCamera`, which reads the camera back through
    // `UICamera()`.
    statics.uiCanvas = Container()->Get<Engine::Canvas>();
    statics.uiCamera = statics.uiCanvas->camera;
    AddToBaseCamera();
    AdaptScreen();
    LayerInit();
}

void UI::AddToBaseCamera() {
    std::vector<Ref<Camera>> bases = Camera::All();
    // Leaves the base cameras only, without the UI camera, which must not end up in its own stack.
    std::erase_if(bases, [](Ref<Camera> camera) { return camera->role != CameraRole::Base || camera == UICamera(); });
    const auto hasIt = [](Ref<Camera> base) {
        return std::find(base->stack.begin(), base->stack.end(), UICamera()) != base->stack.end();
    };
    if (!UICamera() || bases.empty() || std::any_of(bases.begin(), bases.end(), hasIt)) return;
    bases.front()->stack.push_back(UICamera());
    // Clears just the UI layer's bit, so this camera stops drawing that layer itself and still
    // draws the others.
    bases.front()->cullingMask &= ~Layers::Mask(TagLayer::layer_UI());
}

Vec3 UI::WorldPosConvertToScreenPos(Vec3 worldPos) {
    // The main camera projects the point to the screen, and the canvas's rectangle turns that
    // screen point into a position in the world again.
    return Canvas()->Rectangle().ScreenToWorld(Camera::Main()->WorldToScreen(worldPos));
}

void UI::RefreshCanvasRenderMode() {
    const auto canvas = Canvas();
    const bool needsCamera = Symbol_UsingUICamera::IsUsing();
    // Goes on only from the opposite mode. With the count going from 0 to 1 the canvas is an
    // overlay and is switched; from 1 to 2 it already uses the camera, so nothing happens.
    if (!canvas || canvas->Mode() != (needsCamera ? CanvasMode::Overlay : CanvasMode::Camera)) return;
    // An overlay canvas loses its camera here, but the per-run record keeps it for the switch
    // back.
    canvas->camera = needsCamera ? UICamera() : nullptr;
    canvas->SetMode(needsCamera ? CanvasMode::Camera : CanvasMode::Overlay);
    if (UICamera()) UICamera()->Object().SetActive(needsCamera);
}

void UI::AdaptScreen() { Common::Tools::AdaptScreen(*Container()); }

void UI::LayerInit() {
    // Nodes become siblings in the order they are made, and that order decides which layer lies on
    // top.
    for (const Layer layer : EnumValues<Layer>()) LayerDic()[layer] = CreateNewLayerNode(layer);
}

SceneObject& UI::CreateNewLayerNode(Layer layer) {
    SceneObject& node = Container()->AddChild(std::string(EnumName(layer)));
    node.Add<RectTransform>().Stretch();
    return node;
}

void UI::AddToLayer(Layer layer, SceneObject& uiObj) { uiObj.SetParent(LayerDic().At(layer)); }

void UI::AddToLayer(Layer layer, SceneObject& uiObj, int index) {
    // The parent comes first, because the index counts among the siblings under the new parent.
    AddToLayer(layer, uiObj);
    uiObj.SetSiblingIndex(index);
}

bool Symbol_UsingUICamera::IsUsing() { return PerRun<Statics>()._count > 0; }

void Symbol_UsingUICamera::OnEnable() {
    // The count must change before `Refresh`, which chooses the mode from it.
    ++PerRun<Statics>()._count;
    Refresh();
}

void Symbol_UsingUICamera::OnDisable() {
    --PerRun<Statics>()._count;
    Refresh();
}

void Symbol_UsingUICamera::Refresh() {
    Log::Info("pauseCount:{}", PerRun<Statics>()._count);
    UI::RefreshCanvasRenderMode();
}

}  // namespace Orra::UI
