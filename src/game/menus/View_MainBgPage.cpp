/*
 * Reports its opening and closing to the controller and switches between backgrounds.
 */
#include "game/menus/View_MainBgPage.h"

#include "corvane/pages/UIController.h"

using Corvane::UIController;

void View_MainBgPage::PlayShowAnimation() { UIController::OnPageOpened(*this); }
void View_MainBgPage::PlayHideAnimation() { UIController::OnPageClosed(*this); }

// An index that matches no child switches them all off.
void View_MainBgPage::RefreshBg(int index) {
    for (int i = 0; i < m_bgNode->ChildCount(); ++i) m_bgNode->Child(i).SetActive(i == index);
}
