/*
 * Shows the ladder as a recycling list whose length follows the player's position. Recount sets
 * curLevel and showNum, which the item callback relies on, so it runs before the list asks for
 * items. After a purchase the page first lets two cells animate the marker and only then extends
 * and redraws the list. List indexes are one less than row ids, so curLevel is also the index of
 * the next rung.
 */
#include "game/menus/enhance/View_EnhancePage.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/ui/RecyclingList.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "orra/common/MonoExtensions.h"

using namespace Engine;
using Corvane::UIController;

namespace {

constexpr int RungsBeyondNext = 6;
/// Both cells have finished passing on the marker by then.
constexpr float MarkerMoveSeconds = 0.7F;

/// In UI units, upwards.
constexpr float NextRungFromCentre = -310;

}  // namespace

void View_EnhancePage::Initialise() {
    maxEnhanceCount = EnhanceLadder::RowCount();
    // Recount needs maxEnhanceCount, and the callback needs the showNum that Recount sets.
    mListView->Initialise(Recount(), [this](RecyclingList& list, int index) { return OnGetItemByIndex(list, index); });
    if (content->Object().ChildCount() > 0) cellHeight = content->Object().Child(0).Get<RectTransform>()->Height();

    RectTransform& viewport = *content->Object().Parent()->Get<RectTransform>();
    viewport.SetOffsets({viewport.OffsetMin().x, ViewportBottomOffset}, {viewport.OffsetMax().x, ViewportTopOffset});
    viewportHeight = viewport.Height();
}

int View_EnhancePage::Recount() {
    curLevel = EnhanceLadder::Position();
    // At position 3 of 20 rows, the next rung has index 3 and showNum is 9, which makes 11 items
    // with the top piece. At position 18 the table's end limits showNum to 19. An empty table
    // gives -1, leaving only the top piece.
    showNum = std::min(curLevel + RungsBeyondNext, maxEnhanceCount - 1);
    return showNum + 2;
}

void View_EnhancePage::PlayShowAnimation() {
    mListView->SetItemCount(Recount(), true);
    TryScrollToTarget();
    // Redraws the cells in view, whose position or gold may have changed while the page was
    // closed.
    mListView->RefreshShownItems();
    UIController::OnPageOpened(*this);
}

void View_EnhancePage::PlayHideAnimation() { UIController::OnPageClosed(*this); }

ObjectRef View_EnhancePage::OnGetItemByIndex(RecyclingList& list, int index) const {
    if (index < 0 || index > showNum + 1) return nullptr;
    if (index == showNum + 1) return list.NewItem(TopTemplate);
    const ObjectRef item = list.NewItem(CellTemplate);
    item->Get<UI_EnhanceCell>()->Initialise(index);
    return item;
}

Ref<UI_EnhanceCell> View_EnhancePage::ShownCell(int index) const {
    const ObjectRef item = mListView->ShownItem(index);
    return item ? item->Get<UI_EnhanceCell>() : nullptr;
}

void View_EnhancePage::TryScrollToTarget(bool /*ignored*/) {
    // The window may have changed its shape since the page was set up.
    viewportHeight = content->Object().Parent()->Get<RectTransform>()->Height();
    // Once everything is bought, curLevel is the index of the top piece.
    mListView->ScrollToItem(curLevel, viewportHeight * 0.5F + NextRungFromCentre);
}

void View_EnhancePage::HideOtherPopup(Ref<UI_EnhanceCell> cell) {
    for (const ObjectRef& item : content->Object().Children()) {
        // The top piece has no cell component and is skipped.
        if (const auto other = item->Get<UI_EnhanceCell>(); other && other != cell) other->HideUpgradePopup();
    }
}

void View_EnhancePage::ShowWhole(const RectTransform& part) {
    const RectTransform& viewport = *content->Object().Parent()->Get<RectTransform>();
    // The part's own scale is left out: a popup swells as it opens.
    const Pose& parent = part.Object().Parent()->WorldPose();
    const Vec3 origin = part.Object().LocalPosition();
    const auto heightInView = [&](float y) {
        return viewport.Object().WorldPose().ToLocal(parent.ToWorld(origin + Vec3(0, y, 0))).y;
    };
    const Rect shape = part.LocalRect();
    const float bottom = heightInView(shape.Min().y);
    const float top = heightInView(shape.Max().y);
    const Rect view = viewport.LocalRect();

    float rise = 0;  // Of the content.
    // Tested first, so that a part too tall for the view lines up at its top. With the view's top
    // at 400 and the part's at 450, rise is -50 and a bottom-up list's offset grows by 50.
    if (top > view.Max().y) {
        rise = view.Max().y - top;
    } else if (bottom < view.Min().y) {
        rise = view.Min().y - bottom;
    }
    if (rise != 0) mListView->SetOffset(mListView->Offset() + (mListView->bottomToTop ? -rise : rise));
}

void View_EnhancePage::OnPurchaseFinish() {
    curLevel = EnhanceLadder::Position();
    // The first purchase has no earlier rung for the marker to leave, so the list is redrawn at
    // once.
    if (curLevel <= 1) {
        Extend();
        return;
    }
    // At a new position of 5, the marker leaves index 3 and arrives at index 4. Either cell may be
    // out of view.
    if (const auto previous = ShownCell(curLevel - 2)) previous->PlayLevelupEffect();
    if (const auto bought = ShownCell(curLevel - 1)) bought->PlayLevelupEffect2();
    // Redrawing sooner would cut the motions short, because Initialise stops them.
    MonoExtensions::Delay(*this, MarkerMoveSeconds, [this] { Extend(); });
}

void View_EnhancePage::Extend() {
    mListView->SetItemCount(Recount(), false);
    mListView->RefreshShownItems();
}
