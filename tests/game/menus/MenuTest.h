#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"
#include "support/GameTest.h"

/// The menu scene and short names for its parts. Heroes go by their ids.
class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr int Archer = static_cast<int>(RoleType::Archer);
    static constexpr int Ice = static_cast<int>(RoleType::Ice);

    /// Opens the menus on that map with no guide due, and taps away the page of a new hero.
    void OpenMenus(int map = 1) {
        FinishGuidesExcept();
        ReachMap(map);
        OpenMain();
        CloseNewHeroPage();
    }
    void CloseNewHeroPage() {
        if (IsOpen<View_HeroUnlockPage>()) TapOn(*PageOf<View_HeroUnlockPage>().m_btnCloseBg);
    }
    void OpenTab(int tab) {
        TapOn(Tab(tab));
        Step();
    }
    static void GiveCard(int hero, int spare, int spent = 0) {
        GameData::AddNewCard(hero, 1 + spare + spent);
        GameData::UpgradeCard(hero, spent);
    }
    /// Taps a card and then the first button of its menu, and waits for the popup to stand still.
    void OpenPopup(int hero) {
        const UI_CardCatalogCell& card = CardOf(hero);
        TapOn(*card.BtnShowPopup());
        TapOn(card.m_infoBtn->IsActive() ? *card.m_infoBtn : *card.m_upgradeBtn);
        Run(0.3F);
    }
    void TapRung(int id) { TapOn(IconOf(Rung(id))); }

    static EnhanceManager& Manager() { return EnhanceManager::Instance(); }
    static View_ShellPage& Shell() { return PageOf<View_ShellPage>(); }
    static View_MapPage& MapPage() { return PageOf<View_MapPage>(); }
    static View_CardCatalogPage& Catalog() { return PageOf<View_CardCatalogPage>(); }
    static UI_CardCatalogPopup& Popup() { return *Catalog().CardCatalogPopup(); }
    static Engine::RecyclingList& Ladder() { return *PageOf<View_EnhancePage>().mListView; }
    static Engine::SceneObject& Tab(int tab) { return *Shell().Btns().at(tab); }
    static UI_EnhanceCell& Rung(int id) { return *Ladder().ShownItem(id - 1)->Get<UI_EnhanceCell>(); }
    static Engine::SceneObject& IconOf(const UI_EnhanceCell& rung) {
        return rung.Item()->IsActive() ? *rung.Item() : rung.item_grey->Object();
    }
    /// The cell that shows a hero, in the deck or in the collection.
    static UI_CardCatalogCell& CardOf(int hero) {
        for (const auto* cells : {&Catalog().BattleCardCells(), &Catalog().CollectionCardCells()}) {
            for (const auto& cell : *cells) {
                if (cell->Object().IsActive() && cell->CardID() == hero) return *cell;
            }
        }
        throw std::runtime_error("No card shows hero " + std::to_string(hero));
    }
};
