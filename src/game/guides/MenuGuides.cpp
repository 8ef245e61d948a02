// The guides that run in the menus. Each ends by pointing at the map page's start button.

#include "corvane/pages/UIController.h"
#include "engine/ui/Image.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"

using namespace Engine;
using Corvane::UIController;

namespace {

// Sides of the highlight square.
constexpr float Large = 200;
constexpr float Medium = 150;
constexpr float Small = 60;

// Looks the tab button up afresh by its index in the shell page's button list.
ObjectRef Tab(int index) { return UIController::GetPage<View_ShellPage>()->Btns().at(index); }

Ref<UI_EnhanceCell> FirstRung() { return UIController::GetPage<View_EnhancePage>()->FirstCell(); }
// False while there is no first cell, so a wait for the popup to open goes on and a wait for it to
// close ends.
bool IsFirstRungOpen() { return FirstRung() && FirstRung()->IsUpgradePopupShow(); }

/// Until it is bought, the rung shows its grey icon in the same place.
ObjectRef FirstRungIcon() {
    const Ref<UI_EnhanceCell> rung = FirstRung();
    if (!rung) return nullptr;
    return rung->Item()->IsActive() ? rung->Item() : rung->item_grey->Object();
}

Ref<UI_CardCatalogCell> IceCard() { return UIController::GetPage<View_CardCatalogPage>()->IceCard(); }
Ref<UI_CardCatalogCell> ArcherCard() { return UIController::GetPage<View_CardCatalogPage>()->ArcherCard(); }
ObjectRef ButtonOf(Ref<UI_CardCatalogCell> card) { return card ? card->BtnShowPopup() : nullptr; }
bool IsIceMenuOpen() { return IceCard() && IceCard()->EquipBtn()->IsActive(); }
// A missing archer card counts as swapped, as does one whose arrow is off, so a wait on this can
// end either way.
bool IsArcherSwapped() { return !ArcherCard() || !ArcherCard()->Arrow()->IsActive(); }

}  // namespace

void GuideManager::InitGetNewHeroGuide() { StartMenuGuide(GuideType::GetNewHero, ShowGetNewHeroGuide()); }

void GuideManager::InitGetProgressRewardGuide() {
    StartMenuGuide(GuideType::GetProgressReward, ShowGetProgressRewardGuide());
}

void GuideManager::InitEnhancePageGuide() { StartMenuGuide(GuideType::FirstEnhance, ShowEnhanceGuide()); }
void GuideManager::InitFifthHeroGuide() { StartMenuGuide(GuideType::FifthHero, ShowFifthHeroGuide()); }
// Goes straight to Start, so unlike the menu guides it does not mark `guideType` as finished here.
void GuideManager::InitBattleGuide(GuideType guideType) { Start(ShowBattleGuide(guideType)); }

// The running check comes first, so a guide that is refused here is not marked finished.
void GuideManager::StartMenuGuide(GuideType guideType, Routine script) {
    if (IsGuideRunning()) return;
    GameData::FinishGuide(guideType);
    Start(std::move(script));
}

// Leaves the step count at 3, so a script that begins with this goes on at 4.
Routine GuideManager::Introduce(GuideType guideType, std::string text) {
    Report(guideType, 1);
    co_await Until([] { return !IsShown<View_HeroUnlockPage>(); });
    Report(guideType, 2);
    co_await Dialogue(text);
    Report(guideType, 3);
}

// The condition is never true, so nothing the player does can fulfil it. It has to be the last
// step of a script.
Routine GuideManager::PointAtStart() {
    return PointUntil(UIController::GetPage<View_MapPage>()->BtnStart(), Large, [] { return false; });
}

Routine GuideManager::ShowGetNewHeroGuide() {
    co_await Introduce(GuideType::GetNewHero, k_GetNewHeroDialogue);
    if (!IsShown<View_MapPage>()) co_await Until(&IsShown<View_MapPage>);
    co_await PointAtStart();
}

Routine GuideManager::ShowGetProgressRewardGuide() {
    constexpr auto Guide = GuideType::GetProgressReward;
    const Ref<View_MapPage> mapPage = UIController::GetPage<View_MapPage>();
    // With nothing to claim, the script ends before its first report and does not lead on to the
    // enhancement guide.
    if (!mapPage->CanClaimReward()) co_return;

    co_await Introduce(Guide, k_GetProgressRewardDialogue);
    // Asked again, since the answer may have changed during the dialogue. The gift button is a
    // target only while a reward is due.
    const ObjectRef gift = mapPage->CanClaimReward() ? mapPage->BtnGift() : nullptr;
    co_await PointUntil(gift, Medium, IsShown<View_RewardPage>);

    Report(Guide, 4);
    m_tutorialPage->HideAllGuide();
    co_await Until([] { return !IsShown<View_RewardPage>(); });

    Report(Guide, 5);
    m_script = {};  // This script ends here, and makes way for the next.
    InitEnhancePageGuide();
}

// Reports its steps from 1 itself, as it does not use Introduce, and jumps from 4 to 8 when
// ShowBattleGuide takes over.
Routine GuideManager::ShowEnhanceGuide() {
    constexpr auto Guide = GuideType::FirstEnhance;
    co_await RealSeconds(0.3F);
    // A ladder already begun, or a next rung that the player cannot pay for, leaves nothing to
    // teach. CanEnhance is the flag that EnhanceManager refreshes on a gold change.
    if (EnhanceLadder::Position() > 0 || !EnhanceManager::Instance().CanEnhance()) co_return;

    Report(Guide, 1);
    co_await PointUntil(Tab(View_ShellPage::EnhanceTab), Large, IsShown<View_EnhancePage>, Finger::Turned);

    Report(Guide, 2);
    m_tutorialPage->HideAllGuide();
    co_await Seconds(0.3F);
    co_await PointUntil(FirstRungIcon(), Large, IsFirstRungOpen);

    Report(Guide, 3);
    const ObjectRef buy = FirstRung() ? FirstRung()->BtnUpgrade() : nullptr;
    // The test is only that the popup has closed, whatever closed it.
    co_await PointUntil(buy, Medium, [] { return !IsFirstRungOpen(); });

    Report(Guide, 4);
    m_tutorialPage->HideAllGuide();
    co_await ShowBattleGuide(Guide);
}

Routine GuideManager::ShowFifthHeroGuide() {
    constexpr auto Guide = GuideType::FifthHero;
    co_await Introduce(Guide, k_FifthHeroDialogue);
    co_await PointUntil(Tab(View_ShellPage::CatalogTab), Large, IsShown<View_CardCatalogPage>, Finger::Turned);

    Report(Guide, 4);
    co_await RealSeconds(0.1F);
    co_await PointUntil(ButtonOf(IceCard()), Medium, IsIceMenuOpen);

    Report(Guide, 5);
    co_await NextFrame();
    // The step before waits for this menu to open; with the menu still closed, the condition here
    // would hold at once.
    co_await PointUntil(IceCard()->EquipBtn(), Small, [] { return !IsIceMenuOpen(); });

    Report(Guide, 6);
    co_await NextFrame();
    if (!ArcherCard()) {
        // Abandon takes effect at the next wait, so the co_return is needed to keep the steps
        // below from running without a card.
        Abandon();
        co_return;
    }
    co_await PointUntil(ButtonOf(ArcherCard()), Medium, IsArcherSwapped);

    Report(Guide, 7);
    m_tutorialPage->HideAllGuide();
    co_await ShowBattleGuide(Guide);
}

// Reports 8 and 9 whichever guide called it, so a guide has the numbers up to 7 for its own steps.
Routine GuideManager::ShowBattleGuide(GuideType guideType) {
    co_await Dialogue(k_StartBattleDialogue);
    Report(guideType, 8);
    co_await PointUntil(Tab(View_ShellPage::MapTab), Large, IsShown<View_MapPage>, Finger::Turned);
    Report(guideType, 9);
    co_await PointAtStart();
}
