#pragma once

#include "playtest/Player.h"

class View_CardCatalogPage;

namespace Playtest {

/// Gets ready for the next battle: claims the rewards, upgrades every card and buys every enhancement that can
/// be paid for, and fields the hero that the map picks with the three strongest others. A novice only answers
/// the guides, closes what pops up, and starts the next battle.
class MenuPlayer final : public Player {
public:
    using Player::Player;

    /// From the menus, as a battle or a start leaves them, into a battle on the highest map.
    void StartNextBattle();

private:
    bool AnswerPopup() override;
    void ActFreely() override;

    // Each of these errands answers whether it still needs doing, and takes one step if so.
    bool ClaimReward();
    bool UpgradeCard();
    bool BuyEnhancement();
    bool ChangeDeck();

    /// The tab's page if it is shown; if not, the tab is tapped.
    template <class Page>
    Engine::Ref<Page> OpenTab(int tab);
    /// Taps an entry of a card's menu, or the card if its menu is closed.
    void UseCardMenu(const View_CardCatalogPage& page, int heroId, bool isEquipping);
};

}  // namespace Playtest
