/*
 * Compares a hero's portrait, attack and cooldown at two neighbouring levels while the game is
 * held. `Init` opens the page and fills it. The hold is taken when the page shows and given back
 * when it hides, so `ClosePanel` only has to hide the page.
 */
#include "game/battle/pages/View_RevelationSkillPage.h"

#include "corvane/pages/UIController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Feedback.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/pages/HeroDisplay.h"
#include "game/data/NewAudioController.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;
using Corvane::UIController;

void View_RevelationSkillPage::Init(RoleType roleType, int lv) {
    UIController::ShowPage<View_RevelationSkillPage>();
    Feedback::Play(Cue_Show);
    Feedback::Play(Cue_Arrow);
    txt_title->SetText(title);

    // The left side is always one level below `lv`: a hero that reaches level 2 is compared with
    // level 1.
    icon1->sprite = HeroDisplay::Portrait(roleType, lv - 1);
    icon2->sprite = HeroDisplay::Portrait(roleType, lv);
    HeroDisplay::ShowStats(GetData(roleType, lv - 1), *atk1, *cd1);
    HeroDisplay::ShowStats(GetData(roleType, lv), *atk2, *cd2);
    for (const Ref<Text>& bonus : {atk1_buff, atk2_buff}) {
        if (bonus) bonus->Object().SetActive(false);
    }

    // `Init` runs at every opening, so the old handlers go first; otherwise one click would call
    // `ClosePanel` several times.
    Tools::RemoveAllButtonEvent(btn_Close);
    Tools::AddButtonEvent(btn_Close, Bind<&View_RevelationSkillPage::ClosePanel>(this));
}

HeroStats View_RevelationSkillPage::GetData(RoleType roleType, int lv) {
    const Hero_Entity* row = HeroRow(roleType);
    // A type without a table row gets default stats instead of failing.
    return row ? HeroStats::AtLevel(*row, lv) : HeroStats{};
}

void View_RevelationSkillPage::PlayShowAnimation() {
    GameSpeed::Hold(*this);
    UIController::OnPageOpened(*this);
}

void View_RevelationSkillPage::PlayHideAnimation() {
    GameSpeed::Release(*this);
    UIController::OnPageClosed(*this);
}

void View_RevelationSkillPage::ClosePanel() {
    NewAudioController::ClickBtn();
    UIController::HidePage<View_RevelationSkillPage>();
}
