#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

ParticleDefinition FallingConfetti() {
    return {.look = ParticleLook::Paper,
            .burst = 30,
            .rate = 22,
            .loop = true,
            .shape = EmitterShape::Box,
            .angle = 20,
            .direction = -Axis::Up,
            .box = {1300, 40, 0},
            .life = {3, 4},
            .speed = {250, 600},
            .size = {24, 40},
            .spin = {120, 360},
            .gravity = 60,
            .colours = {Palette::Gold, Palette::Coral, Palette::Cyan, Palette::Lime, Palette::Pink}};
}

}  // namespace

void AddHeroUnlockPage(SceneObject& canvas) {
    auto& page = AddPage<View_HeroUnlockPage>(canvas);
    SceneObject& root = page.Object();
    page.m_btnCloseBg = Curtain(root).Object();

    SceneObject& stage = Node(root, "Stage", At({0, 60}, {720, 720}));
    AddSunburst(stage, Fill(Insets::All(-230)), Palette::Gold);
    Icon(stage, "glow", Fill(Insets::All(-40)), Palette::Yellow.WithAlpha(0.8F));
    page.m_imgIcon = Icon(stage, "Hero", {}, Fill());
    page.m_txtName = Label(root, "Name", "", At({0, -400}, {900, 140}), Heavy(120), Palette::Yellow);
    SceneObject& ribbon = *Ribbon(root, "New Hero!", At({0, 590}, {820, 180}), Palette::Purple).Object().Parent();
    ContinuePrompt(root);

    page.m_goConfetti = Sparkle(root, "Confetti", At(Anchor::Top, {0, 40}, {}), FallingConfetti());
    page.m_goConfetti->SetActive(false);
    page.m_CueShow = AddCue(
        root, {PopIn(ribbon, 0.3F), PopIn(stage, 0).After(0.12F), PopIn(page.m_txtName->Object(), 0).After(0.3F)});
}

}  // namespace Content::Ui
