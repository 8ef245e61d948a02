#pragma once

#include <vector>

#include "corvane/pages/UIPage.h"

class UI_CardCatalogCell;
class UI_CardCatalogPopup;

/// The battle deck above the collection of all other heroes, and the swapping of one for another.
class View_CardCatalogPage : public Corvane::UIPage {
public:
    using Cells = std::vector<Engine::Ref<UI_CardCatalogCell>>;

    static constexpr int NoCard = -1;

    Engine::ObjectRef m_cardNode;   ///< Holds the deck's cells.
    Engine::ObjectRef m_cardNode2;  ///< Holds one cell per hero; the first hero goes to the last cell.
    Engine::ObjectRef m_chooseBg;   ///< Shown during a swap.
    Engine::Ref<UI_CardCatalogPopup> m_cardCatalogPopup;
    // Collected from the two nodes when left empty.
    Cells m_BattleCardCells;
    Cells m_CollectionCardCells;

    /// The hero that waits for a place in the deck.
    int ChoosCardId = NoCard;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    Engine::Ref<UI_CardCatalogPopup> CardCatalogPopup() const { return m_cardCatalogPopup; }
    const Cells& BattleCardCells() const { return m_BattleCardCells; }
    const Cells& CollectionCardCells() const { return m_CollectionCardCells; }
    /// The archer in the deck and the ice hero in the collection, for the guide that swaps them.
    Engine::Ref<UI_CardCatalogCell> ArcherCard() const;
    Engine::Ref<UI_CardCatalogCell> IceCard() const;

    void RefreshCells();
    /// Closes the menus of all other cells.
    void SetCardSortingOrder(Engine::Ref<UI_CardCatalogCell> cell);
    void ShowCardPopup(int heroId);

    void ShowSwitchCardArrow(int heroId);
    void HideSwitchCardArrow();
    /// Puts the waiting hero in the place of this one.
    void SwitchCard(int deckHeroId);

    /// Until the first skill has been bought: the deck's cell of the highest hero owned, if it has one.
    Engine::Ref<UI_CardCatalogCell> TryGuide() const;

private:
    void CollectCells();
};
