#include "content/pages/menus/EnhanceCell.h"
#include "content/pages/menus/MenuPages.h"
#include "content/ui/Pages.h"
#include "engine/ui/RecyclingList.h"
#include "game/menus/enhance/View_EnhancePage.h"

using namespace Engine;

namespace Content::Ui {

// The shell's bars hide the ends of the list, so it needs no clip.
void AddEnhancePage(SceneObject& canvas) {
    auto& page = AddPage<View_EnhancePage>(canvas);

    // The page raises the viewport's edges as it starts. They then meet the bars.
    const Insets beforeRaising{.top = TopBarHeight + View_EnhancePage::ViewportTopOffset,
                               .bottom = TabBarHeight - View_EnhancePage::ViewportBottomOffset};
    SceneObject& ladder = Node(page.Object(), "Ladder", Fill(beforeRaising));
    SceneObject& viewport = Blocker(ladder, "Viewport", Colours::Clear).Object();
    SceneObject& content = Node(viewport, "Content", Band(Anchor::Bottom, 0, 0));

    auto& list = ladder.Add<RecyclingList>();
    list.content = content.Get<RectTransform>();
    list.bottomToTop = true;
    list.itemTemplates = {LadderRung, LadderTop};
    list.startPadding = 310;
    AddLadderFoot(content, list.startPadding);

    page.mListView = list;
    page.content = list.content;
    page.panelMask = viewport.Get<RectTransform>();
}

}  // namespace Content::Ui
