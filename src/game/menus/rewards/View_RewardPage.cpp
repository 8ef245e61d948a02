/*
 * Lists the gold and cards of a reward in reused cells and reveals them one by one. Init fills
 * every cell it needs while all are hidden, then DelayShow reveals them and finally allows
 * closing.
 */
#include "game/menus/rewards/View_RewardPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Button.h"
#include "game/menus/rewards/UI_CardRewardCell.h"

using namespace Engine;
using Corvane::UIController;

namespace {

constexpr float SecondsPerCell = 0.4F;

}  // namespace

void View_RewardPage::Initialise() {
    m_btnClose->onClick.Add([] { UIController::HidePage<View_RewardPage>(); });
}

void View_RewardPage::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
    UIController::OnPopupWindowOpened(*this);
}

void View_RewardPage::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
    UIController::OnPopupWindowClosed(*this);
}

void View_RewardPage::Init(const OrderedMap<int, int>& cards, int gold, bool isNewHero) {
    UIController::ShowPage<View_RewardPage>();
    // A reveal still running from an earlier reward would show cells too soon and unlock closing
    // early.
    StopAllRoutines();
    AllowClosing(false);

    const int cellCount = cards.Count() + (gold > 0 ? 1 : 0);
    while (m_tsContent->ChildCount() < cellCount) m_tsContent->Child(0).Copy(m_tsContent);
    // Cells hidden by the line below in an earlier call must be found again.
    cells = m_tsContent->GetAllInChildren<UI_CardRewardCell>(Inactive::Include);
    for (const auto& cell : cells) cell->Object().SetActive(false);

    // Gold, if there is any, takes the first cell.
    std::size_t next = 0;
    if (gold > 0) cells.at(next++)->InitGold(gold);
    for (const auto& [heroId, count] : cards) cells.at(next++)->InitCard(heroId, count, isNewHero);

    if (cuePopup) cuePopup->Play();
    if (cueSoundPopup) cueSoundPopup->Play();
    StartRoutine(DelayShow(cellCount));
}

Routine View_RewardPage::DelayShow(int cellCount) {
    // Four cells appear at 0, 0.4, 0.8 and 1.2 seconds, and closing is allowed at 1.6.
    for (int i = 0; i < cellCount; ++i) {
        cells.at(i)->Show();
        co_await Seconds(SecondsPerCell);
    }
    AllowClosing(true);
}

void View_RewardPage::AllowClosing(bool isAllowed) {
    m_btnClose->SetEnabled(isAllowed);
    m_goContinue->SetActive(isAllowed);
}
