/*
 * Fills the deck and collection cells from the save and the hero table, and runs the swap between
 * them. The cells call back into the page: ShowSwitchCardArrow stores the chosen hero in
 * ChoosCardId and marks the deck, and a tap on a deck cell then reaches SwitchCard, which makes
 * the exchange and refills both groups. The cell lists are gathered once, and RefreshCells changes
 * only what the cells show.
 */
#include "game/menus/cards/View_CardCatalogPage.h"

#include <algorithm>

#include "corvane/CoreExtensions.h"
#include "corvane/pages/UIController.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/menus/HeroCards.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"

using namespace Engine;
using Corvane::UIController;

namespace {

// Matches the id from a cell's last Init, so a cell that has since been switched off can still be
// found by its old hero.
Ref<UI_CardCatalogCell> FindCell(const View_CardCatalogPage::Cells& cells, int heroId) {
    return Corvane::CoreExtensions::Find(cells, [heroId](const auto& cell) { return cell->CardID() == heroId; });
}

/// Without a hero the cell is switched off.
void Fill(UI_CardCatalogCell& cell, const Hero_Entity* hero) {
    cell.Object().SetActive(hero != nullptr);
    if (hero) cell.Init(hero->id);
}

}  // namespace

void View_CardCatalogPage::Initialise() {
    CollectCells();
    SetCardSortingOrder(nullptr);
}

void View_CardCatalogPage::CollectCells() {
    // Inactive cells must be included, because cells without a hero are switched off and would be
    // missing from the list. A list that is already filled is kept, so calling this before every
    // refresh is cheap.
    if (m_BattleCardCells.empty())
        m_BattleCardCells = m_cardNode->GetAllInChildren<UI_CardCatalogCell>(Inactive::Include);
    if (m_CollectionCardCells.empty()) {
        m_CollectionCardCells = m_cardNode2->GetAllInChildren<UI_CardCatalogCell>(Inactive::Include);
    }
}

void View_CardCatalogPage::PlayShowAnimation() {
    RefreshCells();
    UIController::OnPageOpened(*this);
}

void View_CardCatalogPage::PlayHideAnimation() {
    // Switched off directly, without the popup's hide cue, so that it is not still open when the
    // page is shown again.
    m_cardCatalogPopup->Object().SetActive(false);
    SetCardSortingOrder(nullptr);
    UIController::OnPageClosed(*this);
}

Ref<UI_CardCatalogCell> View_CardCatalogPage::ArcherCard() const {
    return FindCell(m_BattleCardCells, static_cast<int>(RoleType::Archer));
}

Ref<UI_CardCatalogCell> View_CardCatalogPage::IceCard() const {
    return FindCell(m_CollectionCardCells, static_cast<int>(RoleType::Ice));
}

void View_CardCatalogPage::RefreshCells() {
    CollectCells();
    const std::vector<int>& deck = GameData::BattleCard();
    // Slots past the end of the deck go dark: a deck of 3 in 5 cells leaves the last two off.
    for (std::size_t slot = 0; slot < m_BattleCardCells.size(); ++slot) {
        Fill(*m_BattleCardCells[slot], slot < deck.size() ? HeroCards::Row(deck[slot]) : nullptr);
    }

    const auto& heroes = ExcelConfig::Instance().hero.Data;
    const std::size_t cellCount = m_CollectionCardCells.size();
    for (std::size_t row = 0; row < cellCount; ++row) {
        // Heroes in the deck are left out here, so a hero does not appear in both groups. Cells
        // beyond the end of the table are switched off too.
        const bool isShown = row < heroes.size() && std::find(deck.begin(), deck.end(), heroes[row].id) == deck.end();
        // Filled from the last cell backwards: with 8 cells, table row 0 goes to cell 7 and row 7
        // to cell 0. Heroes in rows beyond the cell count get no cell.
        Fill(*m_CollectionCardCells[cellCount - 1 - row], isShown ? &heroes[row] : nullptr);
    }
}

// Closes every menu but that of the given cell. Null matches no cell, so it closes them all.
void View_CardCatalogPage::SetCardSortingOrder(Ref<UI_CardCatalogCell> cell) {
    for (const Cells* cells : {&m_BattleCardCells, &m_CollectionCardCells}) {
        for (const auto& other : *cells) {
            if (other != cell) other->HideMenu();
        }
    }
}

void View_CardCatalogPage::ShowCardPopup(int heroId) { m_cardCatalogPopup->Init(heroId); }

// Serves both ends of a swap: a hero id starts it, and NoCard clears the choice, the backdrop and
// the arrows.
void View_CardCatalogPage::ShowSwitchCardArrow(int heroId) {
    ChoosCardId = heroId;
    const bool isSwapping = heroId != NoCard;
    m_chooseBg->SetActive(isSwapping);
    for (const auto& cell : m_BattleCardCells) cell->ShowArrow(isSwapping);
}

void View_CardCatalogPage::HideSwitchCardArrow() { ShowSwitchCardArrow(NoCard); }

void View_CardCatalogPage::SwitchCard(int deckHeroId) {
    // Must come before the arrows are hidden, because that resets ChoosCardId. The refill comes
    // last, to show the new deck.
    if (ChoosCardId != NoCard) GameData::SwitchBattaleCard(ChoosCardId, deckHeroId);
    HideSwitchCardArrow();
    RefreshCells();
}

Ref<UI_CardCatalogCell> View_CardCatalogPage::TryGuide() const {
    const std::vector<int> owned = GameData::HeroCardData().Keys();
    // The empty test also protects the dereference of max_element below, which would be the end
    // iterator for an empty list.
    if (owned.empty() || GameData::IsGuideFinished(GuideType::FirstUpgrade)) return nullptr;
    // Picks the highest owned id and looks for it in the deck only. With heroes 1, 4 and 7 owned,
    // the result is the cell of 7, or null if 7 is not in the deck.
    const auto cell = FindCell(m_BattleCardCells, *std::max_element(owned.begin(), owned.end()));
    // Drops a cell that is switched off and merely remembers the hero.
    return cell && cell->Object().IsActive() ? cell : nullptr;
}
