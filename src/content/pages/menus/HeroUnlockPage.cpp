/*
 * Builds the page that presents a new hero on a sunburst, between a ribbon and the hero's name,
 * with a curtain behind as the close button. Portrait and name start empty.
 */
#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"

using namespace Engine;

namespace Content::Ui {

void AddHeroUnlockPage(SceneObject& canvas) {
    auto& page = AddPage<View_HeroUnlockPage>(canvas);
    SceneObject& root = page.Object();
    page.m_btnCloseBg = Curtain(root).Object();

    SceneObject& stage = Node(root, "Stage", At({0, 60}, {720, 720}));
    AddSunburst(stage, Fill(Insets::All(-230)), Palette::Gold);
    page.m_imgIcon = Icon(stage, "Hero", {}, Fill());
    page.m_txtName = Label(root, "Name", "", At({0, -400}, {900, 140}), Heavy(120), Palette::Yellow);
    // The call returns a part inside the ribbon; its parent is the whole, which has to pop in as
    // one.
    SceneObject& ribbon = *Ribbon(root, "New Hero!", At({0, 590}, {820, 180}), Palette::Purple).Object().Parent();
    ContinuePrompt(root);

    page.m_goConfetti = AddConfetti(root);
    // The starts are staggered: ribbon at 0, hero at 0.12, name at 0.3 seconds.
    page.m_CueShow = AddCue(
        root, {PopIn(ribbon, 0.3F), PopIn(stage, 0).After(0.12F), PopIn(page.m_txtName->Object(), 0).After(0.3F)});
}

}  // namespace Content::Ui
