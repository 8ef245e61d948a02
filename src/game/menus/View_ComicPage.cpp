/*
 * Measures the opening clip once, then holds the game speed for as long as the page is shown and
 * enables the close button after the clip's length.
 */
#include "game/menus/View_ComicPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/battle/GameSpeed.h"
#include "game/data/NewAudioController.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/Tools.h"

using namespace Orra::Common;
using Corvane::UIController;

void View_ComicPage::Initialise() {
    m_aniLength = Tools::GetAnimatorLength(*m_ani, "OpeningComicShow");
    m_btnClose->onClick.Add([] {
        UIController::HidePage<View_ComicPage>();
        NewAudioController::ClickBtn();
    });
}

void View_ComicPage::PlayShowAnimation() {
    GameSpeed::Hold(*this);
    Tools::PlayTriggerAni(m_ani, "show");
    // The wait must ignore the time scale: the hold above pauses the game, and a scaled timer
    // would not run out.
    MonoExtensions::DelayNoTimeScale(*this, m_aniLength, [this] { m_btnClose->SetEnabled(true); });
    UIController::OnPageOpened(*this);
}

void View_ComicPage::PlayHideAnimation() {
    GameSpeed::Release(*this);
    UIController::OnPageClosed(*this);
}
