#pragma once

#include <typeinfo>

#include "corvane/SimpleCallback.h"
#include "corvane/pages/IPopupWindow.h"
#include "corvane/pages/UIPage.h"

namespace Engine {
class CanvasScaler;
}

namespace Corvane {

/// Sits on a scene's canvas, and shows and hides its pages by class. The static operations act on the
/// controller that was initialised last. Naming a page that it does not have is an error, and does nothing.
class UIController : public Engine::Component {
public:
    using PageCallback = Engine::Callback<UIPage&, const std::type_info&>;
    using PopupWindowCallback = Engine::Callback<IPopupWindow&, bool>;

    /// Finds the pages among the direct children, and fits the canvas to the screen.
    void Initialise();
    /// Sets each page up and hides it.
    void InitialisePages();

    template <class T>
    static void ShowPage() {
        ShowPage(typeid(T));
    }

    /// `onPageClosed` runs when the next page reports closing; at once if this one is hidden already.
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(typeid(T), std::move(onPageClosed));
    }

    template <class T>
    static Engine::Ref<T> GetPage() {
        return RequirePage(typeid(T)).template As<T>();
    }

    template <class T>
    static bool HasPage() {
        return bool(FindPage(typeid(T)));
    }

    // What the pages report.
    static void OnPageOpened(UIPage& page);
    static void OnPageClosed(UIPage& page);
    static void OnPopupWindowOpened(IPopupWindow& popup);
    static void OnPopupWindowClosed(IPopupWindow& popup);

    static Engine::Signal<UIPage&, const std::type_info&>& OnPageOpenedEvent();
    static Engine::Signal<UIPage&, const std::type_info&>& OnPageClosedEvent();
    static Engine::Signal<IPopupWindow&, bool>& OnPoupWindowStateChanged();

    /// Whether the screen is wider than 9:16.
    static bool IsTablet();
    static Engine::Ref<Engine::Canvas> MainCanvas();
    static Engine::Ref<Engine::CanvasScaler> CanvasScaler();

    /// Hides every page without its animation.
    static void ResetPages();
    static void SetGameUIInputState(bool /*state*/) {}
    /// The screen point of a place in the world. One behind the camera is first brought in front of it.
    static Engine::Vec3 FixUIElementToWorld(const Engine::SceneObject& target, Engine::Vec3 offset);

private:
    void OnDestroy() override;

    static void ShowPage(const std::type_info& type);
    static void HidePage(const std::type_info& type, SimpleCallback onPageClosed);
    static Engine::Ref<UIPage> FindPage(const std::type_info& type);
    static Engine::Ref<UIPage> RequirePage(const std::type_info& type);
};

}  // namespace Corvane
