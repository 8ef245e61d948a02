/*
 * Builds the victory and defeat pages from one shared layout. `AddResult` creates the dimmed
 * ground, gold sheet, title ribbon and button, wires them to the `SettlementPage` and returns an
 * empty emblem object, which each page then decorates. The emblem is already part of the show cue,
 * so whatever is hung on it pops in with it.
 */
#include "content/pages/BattlePages.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/Pages.h"
#include "game/battle/pages/SettlementPages.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

/// Lays out what both results show, and gives the place above the title for an emblem.
SceneObject& AddResult(SettlementPage& page, std::string title, Colour colour, Paint paint, const AudioClip& jingle) {
    SceneObject& root = page.Object();
    SceneObject& dim = Dim(root, 0.8F).Object();
    // Added before the sheet and the ribbon, so that large emblems stay behind the words.
    SceneObject& emblem = Node(root, "Emblem", At({0, 440}, {}));

    SceneObject& sheet = Panel(root, "Sheet", "panel_cream", At({0, -90}, {720, 440})).Object();
    Label(sheet, "Caption", "Gold earned", Band(Anchor::Centre, 56, 70), Prose(56));
    page.m_txtCoinNum = Counter(sheet, "Gold", "icon_gold", At({14, -76}, {400, 124}));
    // `Ribbon` returns its text, and the parent is the ribbon itself, which is what has to pop. It
    // overlaps the sheet's top and ends 14 units above the caption.
    SceneObject& ribbon = *Ribbon(root, std::move(title), At({0, 130}, {960, 230}), colour).Object().Parent();
    SceneObject& button = TextButton(root, "Continue", paint, At({0, -460}, {520, 170}), "Continue").Object();

    page.m_btnContinue = button;
    // The parts start one after another: ribbon at once, emblem at 0.15 seconds, sheet at 0.3 and
    // button at 0.6.
    page.m_CueShow = AddCue(root, {FadeIn(dim), PopIn(ribbon, 0), PopIn(emblem, 0).After(0.15F),
                                   PopIn(sheet, 0).After(0.3F), PopIn(button, 0).After(0.6F)});
    // A cue without tracks, which carries the jingle alone, so the page can start sound and motion
    // separately.
    page.m_CueSoundShow = AddCue(root, {});
    page.m_CueSoundShow->sounds = {{.clip = jingle, .track = AudioTrack::UI}};
    return emblem;
}

}  // namespace

void AddVictoryPage(SceneObject& canvas) {
    auto& page = AddPage<View_SettlementWinPage>(canvas);
    SceneObject& emblem = AddResult(page, "VICTORY!", Palette::Orange, Paint::Green, SoundBank::Victory);
    AddSunburst(emblem, At({}, {1200, 1200}), Palette::Gold);
    // The left star sits at -250 and turns by 18 degrees, the right one at 250 and by -18.
    for (const float side : {-1.0F, 1.0F}) {
        Icon(emblem, "icon_star", At({250 * side, -80}, {210, 210}))
            .Object()
            .SetLocalRotation(AngleAxis(-18 * side, Axis::Forward));
    }
    SceneObject& crystal = Icon(emblem, "icon_crystal", At({0, 20}, {420, 420})).Object();
    AddIdleCue(crystal, {Track::Move(crystal, Axis::Up, Swing(12, 2.4F))});
    page.m_goConfetti = AddConfetti(page.Object());
    // It lands between the emblem and the sheet, so it falls in front of the crystal.
    page.m_goConfetti->SetSiblingIndex(emblem.SiblingIndex() + 1);  // Behind the words.
}

void AddDefeatPage(SceneObject& canvas) {
    auto& page = AddPage<View_SettlementLosePage>(canvas);
    SceneObject& emblem = AddResult(page, "DEFEAT", Palette::Steel, Paint::Blue, SoundBank::Defeat);
    Icon(emblem, "glow", At({}, {900, 900}), Palette::Purple.WithAlpha(0.6F));
    SceneObject& skull = Icon(emblem, "icon_skull", At({0, -10}, {380, 380})).Object();
    AddIdleCue(skull, {Track::Turn(skull, Axis::Forward, Swing(4, 3))});
}

}  // namespace Content
