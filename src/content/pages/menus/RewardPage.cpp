/*
 * Puts together the page that shows rewards as a grid of cells below a heading that pops in.
 * AddRewardPage hands the page its parts through its fields: the curtain as the close button, the
 * grid, the prompt and two cues. The cells come from the RewardCell template, which BuildCell
 * fills, and CentredRows places them.
 */
#include <algorithm>

#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "content/sounds/SoundBank.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/menus/rewards/UI_CardRewardCell.h"
#include "game/menus/rewards/View_RewardPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

constexpr Vec2 CellSize{224, 250};

/// A grid that centres each row by itself, so that a short last row does not hang to one side.
class CentredRows final : public GridLayoutGroup {
    // Tells PlaceInCell, for each child, how many cells its own row holds. With 6 children and 4
    // columns, rows is (6 + 3) / 4 = 2; the first row reports 4 cells and the second min(4, 6 - 4)
    // = 2. Capacity is raised to at least 1, as it divides below.
    void SetLayoutVertical() override {
        const int count = static_cast<int>(Children().size());
        const int columns = std::max(Capacity().x, 1);
        const int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            PlaceInCell(*Children()[i], {i % columns, row}, {std::min(columns, count - row * columns), rows});
        }
    }
};

void BuildCell(SceneObject& root) {
    At({}, CellSize).ApplyTo(root);
    auto& cell = root.Add<UI_CardRewardCell>();
    cell.m_imgRarityBg = Panel(root, "Face", "panel_navy", Fill());
    SceneObject& face = cell.m_imgRarityBg->Object();
    cell.m_imgReward = Icon(face, "Picture", {}, At(Anchor::Top, {0, -106}, {170, 170}));
    cell.m_iconGold = Sprite("icon_gold");
    cell.m_txtNum = Label(face, "Count", "", At(Anchor::Bottom, {0, 46}, {190, 64}), Heavy(56));
    cell.m_goChip = Icon(face, "icon_cards", At(Anchor::TopLeft, {24, -22}, {76, 76})).Object();
    cell.m_goNew =
        Label(face, "New", "NEW", At(Anchor::TopLeft, {50, -14}, {130, 56}), Heavy(46), Palette::Lime).Object();
    // The stars hang on the root and not on the face, so the pop of the face does not scale them.
    Sparkle(root, "Stars", Fill(), StarBurst(12, 170));

    cell.m_CueShow = AddCue(root, {PopIn(face, 0.2F)});
    cell.m_CueShow->sounds = {{.clip = SoundBank::RewardCell, .track = AudioTrack::UI}};
}

const Template RewardCell{"RewardCell", BuildCell};

// At a width of 1000, four cells fit in a row: 4 * 224 + 3 * 24 = 968. Two rows take 2 * 250 + 28
// = 528 of the 560 units of height.
SceneObject& AddCellGrid(SceneObject& page) {
    SceneObject& content = Node(page, "Cells", At({0, -240}, {1000, 560}));
    auto& grid = content.Add<CentredRows>();
    grid.cellSize = CellSize;
    grid.spacing = {24, 28};
    grid.childAlignment = Anchor::Top;
    // One cell is there from the start, switched off so that its blank picture and empty count do
    // not show.
    RewardCell.Instantiate(content).SetActive(false);
    return content;
}

}  // namespace

void AddRewardPage(SceneObject& canvas) {
    auto& page = AddPage<View_RewardPage>(canvas);
    SceneObject& root = page.Object();
    // The curtain itself is the button, so a tap anywhere on it counts. Without a transition, a
    // press leaves its colour alone.
    page.m_btnClose = Curtain(root).Object().Add<Button>();
    page.m_btnClose->transition = ButtonTransition::None;

    SceneObject& heading = Node(root, "Heading", At({0, 330}, {760, 460}));
    AddSunburst(heading, At({0, 70}, {860, 860}), Palette::Gold);
    Icon(heading, "icon_gift", At({0, 90}, {320, 320}));
    Ribbon(heading, "Rewards", At({0, -130}, {760, 170}), Palette::Orange);

    page.m_tsContent = AddCellGrid(root);
    page.m_goContinue = ContinuePrompt(root);
    page.cuePopup = AddCue(root, {PopIn(heading, 0.3F)});
    // This cue has no tracks and carries just the sound, apart from the cue that moves the
    // heading.
    page.cueSoundPopup = AddCue(root, {});
    page.cueSoundPopup->sounds = {{.clip = SoundBank::GameClips().ui_reward_popup, .track = AudioTrack::UI}};
}

}  // namespace Content::Ui
