// The story so far, in four panels that appear one after another.

#include "content/heroes/Heroes.h"
#include "content/monsters/Monsters.h"
#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectClip.h"
#include "game/menus/View_ComicPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

// From the start of one panel to the start of the next: they begin at 0, 1.4, 2.8 and 4.2 seconds.
constexpr float SecondsPerPanel = 1.4F;

/// Adds a framed landscape with a caption, and its entry to the clip. Returns the stage for its figures.
SceneObject& AddPanel(SceneObject& sheet, Clip& clip, Frame frame, const char* sky, Colour ground,
                      std::string caption) {
    SceneObject& panel = Panel(sheet, "Panel", "panel_round", frame, Palette::Ink).Object();
    SceneObject& stage = Node(panel, "Stage", Fill(Insets::All(12)));
    // The sky is wider and taller than the stage, and figures may reach past its sides; the clip
    // cuts both at the frame.
    stage.Add<RectClip>();
    Panel(stage, "Sky", sky, At(Anchor::Bottom, {0, 380}, {1440, 640}));
    // The ground hides the lowest 60 units of the sky. It must let the pointer through to the
    // paper behind the sheet, which is the page's close button.
    Blocker(stage, "Ground", ground, Band(Anchor::Bottom, 60, 120)).raycastTarget = false;

    // A child of the panel and not of the stage, so it is outside the clip and lies over the
    // figures.
    SceneObject& box =
        Panel(panel, "Caption", "panel_cream", {Anchor::TopLeft, Anchor::TopRight, {0, -88}, {-52, 128}}).Object();
    Label(box, "Text", std::move(caption), Fill({24, 12, 24, 24}), Prose(44));

    // The new panel is already counted, hence the -1: the first starts at 0. The sheet must hold
    // nothing but panels, or the timing shifts.
    const float start = SecondsPerPanel * static_cast<float>(sheet.ChildCount() - 1);
    clip.tracks.push_back(PopIn(panel, 0).After(start));
    return stage;
}

void Figure(SceneObject& stage, const Sprite& sprite, float x, float side) {
    // Whatever its size, a figure's lower edge stands 24 above the stage's: a side of 230 puts the
    // middle at 139, and 139 - 115 = 24.
    Icon(stage, std::string(sprite.Name()), sprite, At(Anchor::Bottom, {x, 24 + side / 2}, Vec2(side)));
}

Sprite MonsterPortrait(const Template& monster) {
    return {"Comic_" + monster.Name(), Picture{.subject = monster, .size = {384, 384}}};
}

// The order of the panels here is the order in which they appear. Within a panel, later figures
// stand in front of earlier ones.
void AddStory(SceneObject& sheet, Clip& clip) {
    const Sprite crystal("icon_crystal");
    SceneObject& peace = AddPanel(sheet, clip, At({0, 600}, {1000, 500}), "sky_meadow", Palette::Grass,
                                  "For ages the <b>Crystal</b> kept the isles bright.");
    AddSunburst(peace, At(Anchor::Bottom, {0, 190}, {700, 700}), Palette::White);
    Figure(peace, crystal, 0, 290);

    SceneObject& threat = AddPanel(sheet, clip, At({-256, 60}, {488, 500}), "sky_ember", Palette::Plum,
                                   "Then <b>monsters</b> came for its light.");
    Figure(threat, MonsterPortrait(Runner), -135, 230);
    Figure(threat, MonsterPortrait(Golem), 95, 310);
    Figure(threat, MonsterPortrait(Slime), -30, 160);

    SceneObject& alarm = AddPanel(sheet, clip, At({256, 60}, {488, 500}), "sky_marsh", Palette::Teal,
                                  "One archer saw them, and called.");
    Figure(alarm, HeroPortrait(RoleType::Archer), 0, 320);

    SceneObject& watch = AddPanel(sheet, clip, At({0, -480}, {1000, 500}), "sky_dunes", Palette::Sand,
                                  "So began the <b>Crystalwatch</b>!");
    // From the outer pair inwards, as neighbours overlap: the archer in the middle comes last and
    // so stands in front.
    Figure(watch, HeroPortrait(RoleType::Ice, 2), -350, 280);
    Figure(watch, HeroPortrait(RoleType::Fire, 2), 350, 280);
    Figure(watch, HeroPortrait(RoleType::Explosive, 2), -185, 300);
    Figure(watch, HeroPortrait(RoleType::RollBall, 2), 185, 300);
    Figure(watch, HeroPortrait(RoleType::Archer, 3), 0, 320);
}

}  // namespace

void AddComicPage(SceneObject& canvas) {
    auto& page = AddPage<View_ComicPage>(canvas);
    SceneObject& root = page.Object();
    page.m_btnClose = Blocker(root, "Paper", Palette::Navy, Fill(Insets::All(-300))).Object().Add<Button>();
    page.m_btnClose->transition = ButtonTransition::None;
    // Disabled at first, so that a tap does not close the comic before the button is enabled.
    page.m_btnClose->SetEnabled(false);

    Clip clip{.name = "OpeningComicShow", .trigger = "show"};
    SceneObject& sheet = Node(root, "Sheet");
    AddStory(sheet, clip);
    SceneObject& prompt = ContinuePrompt(root);
    At({0, -830}, {800, 80}).ApplyTo(prompt);
    prompt.SetActive(false);
    // All four panels must be in the sheet by now: 4 * 1.4 shows the prompt at 5.6 seconds, one
    // step after the last panel starts.
    clip.tracks.push_back(Track::Show(prompt, SecondsPerPanel * static_cast<float>(sheet.ChildCount())));

    page.m_ani = root.Add<Animator>();
    page.m_ani->realTime = true;
    // The list takes a copy of the clip, so tracks must be added before this.
    page.m_ani->clips = {clip};
}

}  // namespace Content::Ui
