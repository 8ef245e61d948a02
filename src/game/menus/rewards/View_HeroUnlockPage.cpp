/*
 * Announces one hero on a page that closes at a tap on its background. Callers go through Init,
 * which fills in the picture and the name before it shows the page; the show and hide methods then
 * switch the confetti on and off.
 */
#include "game/menus/rewards/View_HeroUnlockPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataConfig.h"
#include "game/data/NewAudioController.h"
#include "game/data/Tables.h"
#include "game/menus/HeroCards.h"
#include "orra/common/Tools.h"

using namespace Engine;
using Corvane::UIController;

void View_HeroUnlockPage::Initialise() {
    const auto close = [] {
        UIController::HidePage<View_HeroUnlockPage>();
        NewAudioController::ClickBtn();
    };
    Orra::Common::Tools::AddButtonEvent(m_btnCloseBg, close, ButtonTransition::None);
}

void View_HeroUnlockPage::Init(int heroId) {
    NewAudioController::PlayUI(DataConfig::AudioData().ui_reward_popup);
    const Hero_Entity* hero = HeroCards::Row(heroId);
    // An unknown id leaves the page unopened.
    if (!hero) return;
    // Without a portrait the icon keeps its present sprite.
    if (const Sprite portrait = HeroCards::Portrait(*hero)) m_imgIcon->sprite = portrait;
    m_txtName->SetText(hero->name);
    UIController::ShowPage<View_HeroUnlockPage>();
}

void View_HeroUnlockPage::PlayShowAnimation() {
    m_goConfetti->SetActive(true);
    if (m_CueShow) m_CueShow->Play();
    // Reported at once, without waiting for the cue to end.
    UIController::OnPageOpened(*this);
}

void View_HeroUnlockPage::PlayHideAnimation() {
    m_goConfetti->SetActive(false);
    UIController::OnPageClosed(*this);
}
