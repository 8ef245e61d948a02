#include "corvane/pages/UIController.h"

#include <typeindex>

#include "corvane/pages/Overlay.h"
#include "corvane/pages/UIUtils.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Raycaster.h"

using namespace Engine;

namespace Corvane {
namespace {

/// What each scene's controller replaces.
struct PageTable {
    Ref<UIController> uiController;
    std::vector<Ref<UIPage>> pages;
    OrderedMap<std::type_index, Ref<UIPage>> pagesLink;
    bool isTablet = false;
    Ref<Canvas> mainCanvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<Camera> mainCamera;
    SimpleCallback localPageClosedCallback;

    void Register(UIPage& page) {
        if (!pagesLink.TryAdd(typeid(page), page)) {
            Log::Error("[UI Controller]: Page {} is there twice!", TypeName(typeid(page)));
            return;
        }
        page.CacheComponents();
        pages.emplace_back(page);
    }
};

struct PageEvents {
    Signal<UIPage&, const std::type_info&> opened;
    Signal<UIPage&, const std::type_info&> closed;
    Signal<IPopupWindow&, bool> popupChanged;
};

PageTable& Table() { return PerRun<PageTable>(); }

}  // namespace

void UIController::Initialise() {
    const Ref<Camera> camera = Camera::Main();
    PageTable& table = Table();
    table = {.uiController = this,
             .isTablet = camera ? UIUtils::IsWideScreen(*camera) : UIUtils::IsWideScreen(Screen::Current().Aspect()),
             .mainCanvas = Object().Get<Canvas>(),
             .canvasScaler = Object().Get<Engine::CanvasScaler>(),
             .mainCamera = camera};
    if (table.canvasScaler) table.canvasScaler->SetMatch(table.isTablet ? 1 : 0);

    for (const ObjectRef& child : Object().Children()) {
        if (const auto page = child->Get<UIPage>()) table.Register(*page);
    }
    Overlay::Initialise(*this);
}

void UIController::InitialisePages() {
    for (const Ref<UIPage>& page : Table().pages) {
        Guarded([&] { page->Initialise(); });  // One page's failure must not leave the rest on screen.
        page->DisableCanvas();
    }
}

void UIController::OnDestroy() {
    if (Table().uiController.Get() == this) Overlay::Clear();
}

Ref<UIPage> UIController::FindPage(const std::type_info& type) {
    return Table().pagesLink.ValueOrDefault(std::type_index(type));
}

Ref<UIPage> UIController::RequirePage(const std::type_info& type) {
    const Ref<UIPage> page = FindPage(type);
    if (!page) Log::Error("[UI Controller]: Page {} is not registered!", TypeName(type));
    return page;
}

void UIController::ShowPage(const std::type_info& type) {
    const Ref<UIPage> page = RequirePage(type);
    if (!page || page->IsPageDisplayed()) return;
    page->PlayShowAnimation();
    page->EnableCanvas();
    page->GraphicRaycaster()->SetEnabled(true);
}

void UIController::HidePage(const std::type_info& type, SimpleCallback onPageClosed) {
    const Ref<UIPage> page = RequirePage(type);
    if (!page) return;
    if (!page->IsPageDisplayed()) {
        onPageClosed();
        return;
    }
    Table().localPageClosedCallback = std::move(onPageClosed);
    page->GraphicRaycaster()->SetEnabled(false);
    page->PlayHideAnimation();
}

void UIController::OnPageOpened(UIPage& page) { OnPageOpenedEvent()(page, typeid(page)); }

void UIController::OnPageClosed(UIPage& page) {
    page.DisableCanvas();
    OnPageClosedEvent()(page, typeid(page));
    // Taken out first, as it may close another page.
    std::exchange(Table().localPageClosedCallback, {})();
}

void UIController::OnPopupWindowOpened(IPopupWindow& popup) { OnPoupWindowStateChanged()(popup, true); }
void UIController::OnPopupWindowClosed(IPopupWindow& popup) { OnPoupWindowStateChanged()(popup, false); }

Signal<UIPage&, const std::type_info&>& UIController::OnPageOpenedEvent() { return PerRun<PageEvents>().opened; }
Signal<UIPage&, const std::type_info&>& UIController::OnPageClosedEvent() { return PerRun<PageEvents>().closed; }
Signal<IPopupWindow&, bool>& UIController::OnPoupWindowStateChanged() { return PerRun<PageEvents>().popupChanged; }

bool UIController::IsTablet() { return Table().isTablet; }
Ref<Canvas> UIController::MainCanvas() { return Table().mainCanvas; }
Ref<Engine::CanvasScaler> UIController::CanvasScaler() { return Table().canvasScaler; }

void UIController::ResetPages() {
    if (!Table().uiController) return;
    for (const Ref<UIPage>& page : Table().pages) {
        if (page && page->IsPageDisplayed()) page->Unload();
    }
}

Vec3 UIController::FixUIElementToWorld(const SceneObject& target, Vec3 offset) {
    const Camera& camera = *Table().mainCamera;
    const Vec3 forward = camera.Object().Forward();
    Vec3 point = target.Position() + offset;
    const float beyondPlane = Dot(forward, point - (camera.Object().Position() + forward));
    if (beyondPlane < 0) point -= forward * beyondPlane;
    return {Vec2(camera.WorldToScreen(point)), 0};
}

}  // namespace Corvane
