/*
 * Builds the page that shows the battle deck above the collection, which has a cell for each hero
 * in the tables. Both are shelves filled in the same way: a grid of hollows first, then a grid of
 * cards with the same measures, so that cards cover hollows. The shelves' places are derived from
 * one another, so a taller deck pushes the collection down. The page component receives the two
 * card grids, the swap backdrop and the popup.
 */
#include "content/pages/menus/CatalogCell.h"
#include "content/pages/menus/CatalogPopup.h"
#include "content/pages/menus/MenuPages.h"
#include "content/ui/Pages.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "orra/ui/GridLayoutGroupReverse.h"

using namespace Engine;

namespace Content::Ui {
namespace {

// The deck fills exactly one row, and the collection keeps to the same columns.
constexpr int Columns = EnhanceManager::DeckSize;
/// Wide enough that the guides' highlight round a card shows nothing of its neighbours.
constexpr Vec2 Gap{20, 26};
constexpr float ShelfWidth = 1044;
constexpr float DeckTop = TopBarHeight + 160;
constexpr float DeckHeight = CatalogCellSize.y + 150;
constexpr float CollectionTop = DeckTop + DeckHeight + 140;
// Room for two rows: 406 + 26 + 256 = 688. More than 2 * Columns heroes need a taller shelf.
constexpr float CollectionHeight = DeckHeight + Gap.y + CatalogCellSize.y;

SceneObject& AddShelf(SceneObject& page, const char* title, Colour colour, Frame frame) {
    SceneObject& shelf = Panel(page, title, "panel_navy", frame).Object();
    // The ribbon's middle lies 4 below the shelf's upper edge, so 58 of its 124 units stand above
    // it. The 140 between the shelves leaves room for that.
    Ribbon(shelf, title, At(Anchor::Top, {0, -4}, {560, 124}), colour);
    return shelf;
}

template <class Grid>
SceneObject& AddGrid(SceneObject& shelf, std::string name) {
    // The last column has no gap after it: four columns, for example, would take 4 * 252 - 20 =
    // 988 of the shelf's 1044.
    const float width = Columns * (CatalogCellSize.x + Gap.x) - Gap.x;
    SceneObject& node =
        Node(shelf, std::move(name), At(Anchor::Top, {0, -86 - CatalogCellSize.y / 2}, {width, CatalogCellSize.y}));
    auto& grid = node.Add<Grid>();
    grid.cellSize = CatalogCellSize;
    grid.spacing = Gap;
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = Columns;
    return node;
}

/// Hollows that show where cards go.
void AddSlots(SceneObject& shelf, int count) {
    SceneObject& slots = AddGrid<GridLayoutGroup>(shelf, "Slots");
    for (int i = 0; i < count; ++i) {
        Image& slot = Panel(slots, "Slot", "panel_round", At({}, CatalogCellSize), Palette::Ink.WithAlpha(0.3F));
        Icon(slot.Object(), "icon_cards", At({}, {120, 120}), Palette::White.WithAlpha(0.14F));
    }
}

// The reversed grid also draws each row over the one below it, on which its menus hang.
void AddCollection(View_CardCatalogPage& page) {
    const Frame frame = At(Anchor::Top, {0, -CollectionTop - CollectionHeight / 2}, {ShelfWidth, CollectionHeight});
    SceneObject& shelf = AddShelf(page.Object(), "Collection", Palette::Purple, frame);
    // Read once, as the page is built, so the tables must be loaded by then.
    const int heroCount = static_cast<int>(Tables::Current().hero.Data.size());
    AddSlots(shelf, heroCount);
    page.m_cardNode2 = AddGrid<GridLayoutGroupReverse>(shelf, "Cards");
    for (int i = 0; i < heroCount; ++i) AddCatalogCell(*page.m_cardNode2);
}

/// The pointer goes through it: a tap on a card of the collection calls the swap off.
void AddSwapBackdrop(View_CardCatalogPage& page) {
    Image& dim = Dim(page.Object());
    dim.raycastTarget = false;
    SceneObject& backdrop = dim.Object();
    const Frame hint = At(Anchor::Top, {0, -300 - CollectionTop - 600}, {960, 90});
    Label(backdrop, "Hint", "Tap the hero to <b>replace</b>", hint, Heavy(64));
    backdrop.SetActive(false);
    page.m_chooseBg = backdrop;
}

void AddDeck(View_CardCatalogPage& page) {
    const Frame frame = At(Anchor::Top, {0, -DeckTop - DeckHeight / 2}, {ShelfWidth, DeckHeight});
    SceneObject& shelf = AddShelf(page.Object(), "Battle Deck", Palette::Orange, frame);
    AddSlots(shelf, EnhanceManager::DeckSize);
    page.m_cardNode = AddGrid<GridLayoutGroup>(shelf, "Cards");
    for (int i = 0; i < EnhanceManager::DeckSize; ++i) AddCatalogCell(*page.m_cardNode);
}

}  // namespace

void AddCatalogPage(SceneObject& canvas) {
    auto& page = AddPage<View_CardCatalogPage>(canvas);
    // The order is the stacking: the backdrop dims the collection but not the deck, and the popup
    // covers them all.
    AddCollection(page);
    AddSwapBackdrop(page);
    AddDeck(page);
    page.m_cardCatalogPopup = AddCatalogPopup(page.Object());
}

}  // namespace Content::Ui
