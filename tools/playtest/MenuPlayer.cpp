/*
 * Walks the menus one step at a time, so that a visit is a string of short calls rather than one
 * script. Nothing is remembered between calls: each one reads the state of the game and its pages
 * anew and picks what to do from that. A popup is answered by a tap on its button, and free steps
 * go through the errands in a fixed order, where the first that still has work ends the call. An
 * errand whose page is not on screen spends its step on the tab and does the rest on a later call.
 * Only when no errand has work left is the battle started.
 */
#include "playtest/MenuPlayer.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/HeroCards.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;
using Corvane::UIController;

namespace Playtest {
namespace {

constexpr float LongestVisitSeconds = 5 * 60;
/// The ladder shows its next rung this long after a purchase, at the latest.
constexpr float LadderSeconds = 0.8F;

bool Holds(const std::vector<int>& heroes, int hero) { return std::ranges::find(heroes, hero) != heroes.end(); }

// Sorts by a pair, highest first: the map's pick wins whatever its strength, as true ranks above
// false, and the others follow by level plus rarity. A level 3 hero of rarity 2 (5) thus comes
// before a level 4 hero of rarity 0 (4). Equal heroes keep their key order, so repeated calls
// agree.
std::vector<int> WantedDeck() {
    // Levels count from 1 and rows from 0; a level outside the table makes at() throw.
    const int picked = Tables::Current().map.Data.at(static_cast<std::size_t>(GameData::Level() - 1)).pick_hero;
    const auto rank = [picked](int hero) {
        return std::pair(hero == picked, EnhanceManager::Instance().GetCardLevel(hero) + HeroCards::Row(hero)->rarity);
    };
    std::vector<int> heroes = GameData::HeroCardData().Keys();
    std::ranges::stable_sort(heroes, std::greater{}, rank);
    // The smaller size is taken because growing the list would fill it with heroes of id 0.
    heroes.resize(std::min<std::size_t>(heroes.size(), EnhanceManager::DeckSize));
    return heroes;
}

/// The first of `heroes` that is not among `others`.
std::optional<int> FirstMissing(const std::vector<int>& heroes, const std::vector<int>& others) {
    const auto found = std::ranges::find_if(heroes, [&](int hero) { return !Holds(others, hero); });
    return found == heroes.end() ? std::nullopt : std::optional(*found);
}

// Looks through the fielded cards before the collection and passes over inactive cells. The result
// is empty if no active cell shows the hero, so callers must test it.
Ref<UI_CardCatalogCell> CellOf(const View_CardCatalogPage& page, int heroId) {
    for (const auto* cells : {&page.BattleCardCells(), &page.CollectionCardCells()}) {
        for (const Ref<UI_CardCatalogCell>& cell : *cells) {
            if (cell->Object().IsActive() && cell->CardID() == heroId) return cell;
        }
    }
    return {};
}

}  // namespace

void MenuPlayer::StartNextBattle() { ActUntil(&IsInBattle, LongestVisitSeconds, "the next battle"); }

bool MenuPlayer::AnswerPopup() {
    if (const auto unlock = Shown<View_HeroUnlockPage>()) {
        m_finger.Tap(unlock->m_btnCloseBg);
        return true;
    }
    if (const auto reward = Shown<View_RewardPage>()) {
        m_finger.Tap(reward->m_btnClose->Object());
        return true;
    }
    const auto catalogue = Shown<View_CardCatalogPage>();
    if (!catalogue || !catalogue->CardCatalogPopup()->Object().IsActive()) return false;

    const UI_CardCatalogPopup& popup = *catalogue->CardCatalogPopup();
    // A popup that stays open is answered again on the next call, so upgrades go on until no
    // affordable cost is left, and then it is closed.
    const bool upgrades = m_habits.upgradesInMenus && !m_habits.isNovice &&
                          EnhanceManager::Instance().AffordableUpgradeCost(popup.m_cardCell->CardID());
    m_finger.Tap(upgrades ? ObjectRef(popup.m_btnUpgrade->Object()) : popup.m_btnClose);
    return true;
}

void MenuPlayer::ActFreely() {
    if (!m_habits.isNovice) {
        // The deck comes after the upgrades because its ranking reads card levels, which an
        // upgrade changes.
        if (ClaimReward()) return;
        if (m_habits.upgradesInMenus && (UpgradeCard() || BuyEnhancement())) return;
        if (ChangeDeck()) return;
    }
    if (const auto page = OpenTab<View_MapPage>(View_ShellPage::MapTab)) {
        // The picture is taken before the tap, while the map page is still shown. Level 7 gives
        // "map07-menu".
        Photograph(Fmt("map{:02}-menu", GameData::Level()));
        m_finger.Tap(page->BtnStart());
    }
}

bool MenuPlayer::ClaimReward() {
    // Asks for the page itself and not for the shown one, so a waiting gift is noticed from any
    // tab. The page must already exist.
    const auto mapPage = UIController::GetPage<View_MapPage>();
    if (!mapPage->m_giftNode->IsActive() || !mapPage->CanClaimReward()) return false;
    if (OpenTab<View_MapPage>(View_ShellPage::MapTab)) m_finger.Tap(mapPage->BtnGift());
    return true;
}

bool MenuPlayer::UpgradeCard() {
    // One card is handled per call; the list is read again next time.
    const std::vector<int>& ready = EnhanceManager::Instance().CanLevelUpCards();
    if (ready.empty()) return false;
    if (const auto page = OpenTab<View_CardCatalogPage>(View_ShellPage::CatalogTab)) {
        UseCardMenu(*page, ready.front(), false);
    }
    return true;
}

bool MenuPlayer::BuyEnhancement() {
    if (!EnhanceManager::Instance().CanEnhance()) return false;
    const auto page = OpenTab<View_EnhancePage>(View_ShellPage::EnhanceTab);
    if (!page) return true;

    const ObjectRef item = page->mListView->ShownItem(EnhanceLadder::Position());
    const auto rung = item ? item->Get<UI_EnhanceCell>() : nullptr;
    // With the popup open, a tap that lands buys, and the ladder then gets time to move on. With
    // it closed, the tap on the grey item is the whole step. A missing rung or a failed tap leads
    // to the map tab, and the next call comes back from there.
    if (rung && rung->IsUpgradePopupShow() && m_finger.Tap(rung->BtnUpgrade())) {
        m_session.Run(LadderSeconds);
    } else if (!rung || rung->IsUpgradePopupShow() || !m_finger.Tap(rung->item_grey->Object())) {
        // It has climbed out of view, and the page opens on the next rung.
        OpenTab<View_MapPage>(View_ShellPage::MapTab);
    }
    return true;
}

bool MenuPlayer::ChangeDeck() {
    const std::vector<int> wanted = WantedDeck();
    // With wanted heroes 7, 3, 5, 2 and fielded heroes 3, 5, 9, 2, hero 7 joins and 9 leaves.
    // Order within the deck does not matter, and several differences are settled one swap at a
    // time.
    const auto joining = FirstMissing(wanted, GameData::BattleCard());
    const auto leaving = FirstMissing(GameData::BattleCard(), wanted);
    if (!joining || !leaving) return false;

    const auto page = OpenTab<View_CardCatalogPage>(View_ShellPage::CatalogTab);
    if (!page) return true;
    // A swap takes two stages: first the joining hero is picked through its card menu, then, once
    // the page holds a chosen card, the leaving hero's card is tapped.
    if (page->ChoosCardId == View_CardCatalogPage::NoCard) {
        UseCardMenu(*page, *joining, true);
    } else if (const auto cell = CellOf(*page, *leaving)) {
        m_finger.Tap(cell->BtnShowPopup());
    }
    return true;
}

template <class Page>
Ref<Page> MenuPlayer::OpenTab(int tab) {
    if (const auto page = Shown<Page>()) return page;
    // The empty result tells the caller to stop here, even though the tap may have landed; the
    // page is looked for again on the next call.
    m_finger.Tap(UIController::GetPage<View_ShellPage>()->Btns().at(static_cast<std::size_t>(tab))->Child(0));
    return {};
}

void MenuPlayer::UseCardMenu(const View_CardCatalogPage& page, int heroId, bool isEquipping) {
    const auto cell = CellOf(page, heroId);
    // The menu entry is tried first, and a tap that fails there falls back to the card. A hero
    // without an active cell gets no tap at all.
    if (cell && !m_finger.Tap(isEquipping ? cell->EquipBtn() : cell->m_upgradeBtn)) m_finger.Tap(cell->BtnShowPopup());
}

}  // namespace Playtest
