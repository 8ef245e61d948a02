/*
 * Runs the panel system on a small scene with an overlay camera, a main camera and a canvas
 * container. The container must be handed over before the system is initialised, and templates
 * must be registered before a panel can be made from them; the fixture's start step does both in
 * that order. The tests then show, hide and destroy panels by class and look at the resulting
 * scene tree, the manager's list and the notices sent. Controllers, camera users and mediators are
 * checked on top of that.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"
#include "orra/panels/PanelExamples.h"
#include "orra/panels/UIMediatorBase.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Orra::UI;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

struct Shop : UIPanel {};
struct Bag : UIPanel {};

// The template is named after the panel's class, since the manager looks a panel up by that name.
// The function fills an empty root with the component.
template <class Panel>
Template PanelTemplate() {
    return {TypeName(typeid(Panel)), [](SceneObject& root) { root.Add<Panel>(); }};
}

class PanelsTest : public EngineTest {
protected:
    // Runs after the members below are initialised, in their order of declaration, so container
    // exists before canvas is added to it.
    PanelsTest() {
        uiCamera.role = CameraRole::Overlay;
        canvas.camera = uiCamera;
        container.Add<CanvasScaler>();
    }

    UIPanelManager& Start() {
        UI::SetContainer(container);
        UI::Init();
        UIPanelManager::Instance().panelTemplates = {PanelTemplate<Shop>(), PanelTemplate<Bag>()};
        return UIPanelManager::Instance();
    }

    Camera& uiCamera = SceneObject::Create("UI Camera").Add<Camera>();
    Camera& mainCamera = SceneObject::Create("Main Camera").Add<Camera>();
    SceneObject& container = SceneObject::Create("Container");
    Canvas& canvas = container.Add<Canvas>(CanvasMode::Camera);
};

TEST_F(PanelsTest, InitStacksTheCameraOnceAndFillsTheCanvasWithLayers) {
    // No container has been set yet, so this call reports one error and leaves the manager
    // uninitialised.
    UI::Init();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(UIPanelManager::IsInitialized());

    Camera& second = SceneObject::Create("Second").Add<Camera>();
    Screen::Current().width = 900;
    Start();
    // Start has stacked the camera already; this second call must not add it twice.
    UI::AddToBaseCamera();
    EXPECT_EQ(container.Name(), "UICanvas(Tessel)");
    EXPECT_THAT(mainCamera.stack, ElementsAre(Ref(uiCamera)));
    // Only bit 5 is cleared (1 << 5 is 0x20), so the main camera still draws all other layers.
    EXPECT_EQ(mainCamera.cullingMask, ~0x20U);
    EXPECT_TRUE(second.stack.empty());
    EXPECT_EQ(container.Get<CanvasScaler>()->Match(), 1);

    EXPECT_EQ(container.Child(0).Name(), "bottom");
    EXPECT_EQ(UI::LayerDic().At(Layer::top2), Ref(container.Child(3)));
    EXPECT_EQ(container.Child(3).Get<RectTransform>()->ScreenRect(), (Rect{0, 0, 900, 960}));
    // The point lies on the camera's axis, so it lands at the centre of the 900 by 960 screen.
    EXPECT_TRUE(Near(UI::WorldPosConvertToScreenPos({0, 0, 10}), {450, 480, 0}));
}

TEST_F(PanelsTest, APanelIsMadeOnceAndComesToTheFrontWhenShown) {
    UIPanelManager& panels = Start();
    std::string notices;
    panels.onShow.Add([&](UIPanel& panel) { notices += "+" + panel.Object().Name(); });
    panels.onHide.Add([&](UIPanel& panel) { notices += "-" + panel.Object().Name(); });

    // Nothing has been shown, so there is no panel to return, and no notice is sent either.
    EXPECT_FALSE(panels.HideView<Shop>());
    const Ref<Shop> shop = panels.ShowView<Shop>(Layer::top);
    panels.ShowView<Bag>(Layer::top);
    EXPECT_FALSE(panels.HideView<Shop>()->Object().IsActive());
    // Without a layer the panel stays in the one it had. It returns as the same object and moves
    // behind Bag in child order, to index 1, which draws it in front.
    EXPECT_EQ(panels.ShowView<Shop>(), shop);

    EXPECT_EQ(notices, "+Shop+Bag-Shop+Shop");
    EXPECT_EQ(Ref(UI::LayerDic().At(Layer::top)->Child(1)), Ref(shop->Object()));
    EXPECT_TRUE(shop->Object().IsActive() && shop->Object().Get<SafeArea>());

    // This class has no template, so the result is empty and an error names the class.
    EXPECT_FALSE(panels.ShowView<View_LoadingPanel>());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("找不到对应的资源 View_LoadingPanel")));
}

// The panels are placed in the container before Start, so initialising has to find them there.
// With two Shops present, destroying by class takes the last one, and the Bag inside it must leave
// the manager's list as well.
TEST_F(PanelsTest, DestroyingAPanelForgetsThePanelsInsideIt) {
    const Ref<Shop> first = container.AddChild("First").Add<Shop>();
    const Ref<Shop> last = container.AddChild("Last").Add<Shop>();
    last->Object().AddChild("Inner").Add<Bag>();
    UIPanelManager& panels = Start();

    panels.DestroyView<Shop>();
    EXPECT_FALSE(panels.HasView<Bag>());
    const Ref<Bag> inGameLayer = panels.ShowView<Bag>();
    panels.ClearGameLayerView();
    // Checked before the step: the manager forgets a panel at once and does not wait for a frame
    // to pass.
    EXPECT_THAT(panels.UIPanels, ElementsAre(Ref<UIPanel>(first)));
    Step();
    EXPECT_TRUE(first && !last && !inGameLayer);
}

TEST_F(PanelsTest, TheCanvasUsesTheCameraOnlyWhileSomethingNeedsIt) {
    Start().ShowView<Shop>();
    // Besides answering, it checks that three things agree: the canvas has a camera, the camera's
    // object is active, and the canvas is in camera mode.
    const auto usesCamera = [&] {
        EXPECT_EQ(bool(canvas.camera), uiCamera.Object().IsActive());
        EXPECT_EQ(bool(canvas.camera), canvas.Mode() == CanvasMode::Camera);
        return bool(canvas.camera);
    };
    EXPECT_FALSE(usesCamera());

    auto& one = container.Add<Symbol_UsingUICamera>();
    auto& other = container.Add<Symbol_UsingUICamera>();
    EXPECT_TRUE(Logged("pauseCount:2"));
    // Users are counted, so the camera stays while one of the two is still enabled and goes with
    // the second.
    one.SetEnabled(false);
    EXPECT_TRUE(usesCamera());
    other.SetEnabled(false);
    EXPECT_FALSE(usesCamera());
}

TEST_F(PanelsTest, TheExampleControllerOpensAndClearsItsPanels) {
    const Template meta{"View_MetaPanel", [](SceneObject& root) {
                            auto& panel = root.Add<View_MetaPanel>();
                            panel.start_button = root.AddChild("Start");
                            panel.task_button = root.AddChild("Task");
                            // An empty listener is enough to make onClick non-empty, so the check
                            // after clearing shows that the listeners were removed. The task
                            // button starts inactive so that the controller's effect on it can be
                            // seen.
                            panel.start_button->Add<Button>().onClick.Add([] {});
                            panel.task_button->SetActive(false);
                        }};
    UIPanelManager& panels = Start();
    panels.panelTemplates = {meta, PanelTemplate<View_LoadingPanel>()};
    auto& controller = SceneObject::Create("Meta").Add<MetaUIController>();
    Step();
    const auto panel = panels.GetView<View_MetaPanel>();
    EXPECT_TRUE(panel->task_button->IsActiveInTree());

    controller.OpenLoading([] {});
    EXPECT_TRUE(panels.GetView<View_LoadingPanel>()->FinishLoading);
    MetaUIController::ClearMetaUI();
    EXPECT_TRUE(container.GetAllInChildren<UIPanel>().empty());
    EXPECT_FALSE(panel->start_button->Get<Button>()->onClick);

    EXPECT_TRUE(panels.onShow);
    controller.SetEnabled(false);
    EXPECT_FALSE(panels.onShow);
}

// Makes the inherited view name and dispose reachable from the test, and names the view that init
// should build.
struct ShopMediator : UIMediatorBase {
    using UIMediatorBase::_viewName;
    using UIMediatorBase::dispose;

    void beginLogic() override {}
    std::optional<UIViewNameAttribute> ViewNameAttribute() const override { return UIViewNameAttribute("Shop"); }
};

TEST_F(PanelsTest, OnlyTheFirstLivingMediatorOfAClassBuildsItsView) {
    ShopMediator first;
    ShopMediator second;
    first.init(7);
    second.init(8);
    EXPECT_EQ(first._viewName, "Shop");
    // While first is alive, second still receives its data but no view. Disposing first frees the
    // class, and the next init builds the view.
    EXPECT_EQ(second._viewName, "");
    EXPECT_EQ(*second.getData<int>(), 8);
    // Data is fetched by its exact type: an int asked for as a float gives null, not a converted
    // value.
    EXPECT_EQ(second.getData<float>(), nullptr);

    first.dispose();
    second.init(9);
    EXPECT_EQ(second._viewName, "Shop");
}

}  // namespace
