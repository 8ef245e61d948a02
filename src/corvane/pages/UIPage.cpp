#include "corvane/pages/UIPage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/SafeArea.h"

namespace Corvane {

void UIPage::CacheComponents() {
    Object().GetOrAdd<Engine::SafeArea>();
    canvas = Object().GetOrAdd<Engine::Canvas>();
    graphicRaycaster = Object().GetOrAdd<Engine::Raycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    canvas->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    canvas->SetEnabled(false);
}

}  // namespace Corvane
