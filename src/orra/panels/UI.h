#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Orra::UI {

/// Later layers are drawn over earlier ones.
enum class Layer { bottom, game, top, top2 };

/// The one canvas of the panel framework, with its layers and its camera. The game's own pages do not use
/// this framework: they run on `Corvane::UIController`.
class UI {
public:
    /// An object with a canvas and a scaler. The canvas's camera, if it has one, becomes the UI camera.
    static void SetContainer(Engine::ObjectRef container);
    /// Gives the container its panel manager and its layers. Without a container it is an error.
    static void Init();

    static Engine::ObjectRef Container();
    static Engine::Ref<Engine::Canvas> Canvas();
    static Engine::Ref<Engine::Camera> UICamera();
    static Engine::OrderedMap<Layer, Engine::ObjectRef>& LayerDic();

    /// Stacks the UI camera on the first base camera, unless one has it already.
    static void AddToBaseCamera();
    /// Where on the canvas something must be to lie over a point of the world.
    static Engine::Vec3 WorldPosConvertToScreenPos(Engine::Vec3 worldPos);
    /// Draws the canvas through the UI camera while anything needs that camera, and as an overlay otherwise.
    static void RefreshCanvasRenderMode();

private:
    friend class UIPanelManager;

    static void AdaptScreen();
    static void LayerInit();
    static Engine::SceneObject& CreateNewLayerNode(Layer layer);
    static void AddToLayer(Layer layer, Engine::SceneObject& uiObj);
    static void AddToLayer(Layer layer, Engine::SceneObject& uiObj, int index);
};

/// Marks an object that needs the UI camera for as long as it is switched on.
class Symbol_UsingUICamera : public Engine::Component {
public:
    static bool IsUsing();

private:
    void OnEnable() override;
    void OnDisable() override;

    static void Refresh();
};

}  // namespace Orra::UI
