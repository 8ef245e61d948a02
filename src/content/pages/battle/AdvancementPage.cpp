/*
 * Builds the page that sets a hero's old level beside the new one: two portraits with an arrow
 * between them, and below them a sheet that compares attack and cooldown. Texts and portraits are
 * created blank, and `View_RevelationSkillPage` receives references to fill them through. The
 * visible parts hang on one stage object, so a single pop brings them in together over the dimmed
 * battle.
 */
#include "content/pages/BattlePages.h"
#include "content/ui/Pages.h"
#include "game/battle/pages/View_RevelationSkillPage.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

/// From the middle to the old level's column, and to the new one's.
constexpr float Column = 250;

// Returns the inner picture, not the backing. The backing is its parent, which is what the show
// cue has to scale to move the whole card.
Image& AddPortrait(SceneObject& stage, std::string name, const std::string& backing, Frame frame) {
    return Icon(Panel(stage, std::move(name), backing, frame).Object(), "Portrait", {}, Fill({6, 6, 6, 20}));
}

struct Comparison {
    Text& before;
    Text& after;
};

// In a row 840 wide the name ends at -20, the old value spans 0 to 160, the chevron 172 to 228 and
// the new value 240 to 400, so nothing overlaps. Rows are 108 tall, and the two heights passed in,
// 68 and -56, leave 16 between them.
Comparison AddComparison(SceneObject& sheet, const std::string& name, const std::string& icon, float y) {
    SceneObject& row = Panel(sheet, name, "panel_round", At({0, y}, {840, 108}), Inlay).Object();
    Icon(row, icon, At(Anchor::Left, {62, 0}, {76, 76}));
    Label(row, "Name", name, Fill({.left = 118, .right = 440}), Prose(50, Anchor::Left));
    Icon(row, "icon_chevron", At({200, 0}, {56, 56}), Palette::Gold);
    return {Label(row, "Before", "", At({80, 0}, {160, 90}), Heavy(58)),
            Label(row, "After", "", At({320, 0}, {160, 90}), Heavy(66), Palette::Lime)};
}

}  // namespace

void AddAdvancementPage(SceneObject& canvas) {
    auto& page = AddPage<View_RevelationSkillPage>(canvas);
    SceneObject& dim = Dim(page.Object()).Object();
    SceneObject& stage = Node(page.Object(), "Stage", At({}, {}));

    AddSunburst(stage, At({Column - 20, 220}, {900, 900}), Palette::Gold);
    page.txt_title = Ribbon(stage, "", At({0, 590}, {940, 160}), Palette::Purple);
    page.icon1 = AddPortrait(stage, "Before", "RewardCardBule", At({-Column - 40, 220}, {320, 370}));
    page.icon2 = AddPortrait(stage, "After", "RewardCardYellow", At({Column - 20, 220}, {440, 500}));
    // The left card ends at -130 and the right one starts at 10; the arrow, 112 wide, fits in the
    // gap.
    SceneObject& arrow = Icon(stage, "icon_arrow", At({-62, 220}, {112, 112}), Palette::Yellow).Object();
    arrow.SetLocalRotation(AngleAxis(-90, Axis::Forward));

    SceneObject& sheet = Panel(stage, "Numbers", "panel_cream", At({0, -235}, {910, 312})).Object();
    const Comparison attack = AddComparison(sheet, "Attack", "icon_sword", 68);
    const Comparison cooldown = AddComparison(sheet, "Cooldown", "icon_clock", -56);
    page.atk1 = attack.before;
    page.atk2 = attack.after;
    page.cd1 = cooldown.before;
    page.cd2 = cooldown.after;
    page.btn_Close = TextButton(stage, "Close", Paint::Green, At({0, -520}, {460, 160}), "Continue").Object();

    page.Cue_Show =
        AddCue(page.Object(), {FadeIn(dim), PopIn(stage), PopIn(*page.icon2->Object().Parent(), 0).After(0.2F)});
    // A cue of its own, because it loops while the show cue runs once.
    page.Cue_Arrow = AddCue(arrow, {Track::Move(arrow, Axis::Right, Swing(10, 0.7F))});
    page.Cue_Arrow->loop = true;
}

}  // namespace Content
