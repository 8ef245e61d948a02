/*
 * Builds the page on which the player picks one of three skill cards or rerolls them. Each card
 * has a face, a back, a halo and a flash, and an animator with five clips for each of the six
 * rarities: idle, show, shown, out and choose. A clip is named by pose and grade, such as
 * card_show_3, and a grade is an index into the rarity table. Playing a clip therefore sets both
 * the motion and the rarity's look, and the blank icon and texts are filled through
 * `Item_CardSkill`.
 */
#include "content/pages/BattlePages.h"
#include "content/ui/Pages.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

// Three cards and two gaps of 16 make a row 1028 wide.
constexpr Vec2 CardSize{332, 700};
constexpr int CardCount = 3;

struct Rarity {
    const char* name;
    Colour colour;
    float halo;  ///< The opacity of the glow behind the card.
};

// The order is part of the clip names: index 3 is Epic, so its clips end in _3. Moving an entry
// changes which look a grade gets.
constexpr std::array<Rarity, 6> Rarities{{{"Basic", Palette::Steel, 0},
                                          {"Common", Palette::Grass, 0},
                                          {"Rare", Palette::Water, 0},
                                          {"Epic", Palette::Purple, 0.5F},
                                          {"Legendary", Palette::Orange, 1},
                                          {"Mythic", Palette::Red, 1}}};

/// What a card's clips move and colour.
struct CardParts {
    SceneObject& body;
    SceneObject& halo;
    SceneObject& frame;
    SceneObject& flash;
    SceneObject& back;
};

/// A card's colour and grade are part of every clip that shows its face.
std::vector<Clip> ClipsOf(const CardParts& card, int grade) {
    const Rarity& rarity = Rarities.at(grade);
    // Looks the badge up by the rarity's name, so `AddFace` has to have created the badges before
    // any clip is made.
    SceneObject& badge = *card.frame.Find(rarity.name);
    // Adds to the given tracks the frame's tint, the halo's lighter tint and the badge, which
    // appears at `faceUpAt`. With these in each face clip, none depends on which clip ran before
    // it.
    const auto clip = [&](std::string_view pose, std::vector<Track> tracks, float faceUpAt = 0) {
        tracks.push_back(Track::Tint(card.frame, {{0, rarity.colour}}));
        tracks.push_back(Track::Tint(card.halo, {{0, Palette::Lighter(rarity.colour)}}));
        tracks.push_back(Track::Show(badge, faceUpAt));
        return Clip{.name = Fmt("card_{}_{}", pose, grade), .tracks = std::move(tracks)};
    };
    const auto hold = [](SceneObject& part, float alpha) { return Track::Fade(part, {{0, alpha}}); };

    constexpr float EdgeOn = 0.14F;  // Seconds into the flip.
    // Narrowing the card to a fiftieth of its width stands in for a turn: at 0.14 seconds it is
    // under 7 units wide, and by 0.42 it is full again.
    const Keyframes<Vec3> flip{
        {0, {1, 1, 1}}, {EdgeOn, {0.02F, 1.1F, 1}, Easing::In}, {0.42F, {1, 1, 1}, Easing::Overshoot}};
    // Back and face change places at the narrowest moment, where the swap is hardest to see. The
    // back hides, the badge shows, and the flash and the halo start their fades at that same time.
    Clip show = clip("show",
                     {hold(card.body, 1), Track::Stretch(card.body, flip), Track::Show(card.back, 0, EdgeOn),
                      Track::Fade(card.flash, Ramp(0.9F, 0, 0.3F)).After(EdgeOn),
                      Track::Fade(card.halo, Ramp(0, rarity.halo, 0.3F)).After(EdgeOn)},
                     EdgeOn);
    Clip shown = clip("shown", {Track::Scale(card.halo, Pulse(1, 1.03F, 1.2F))});
    // The reveal runs on into the looping clip by name, so both must have the same grade.
    show.next = shown.name;
    shown.loop = true;

    // Made without the helper, because a face-down card shows no badge and must not give its
    // rarity away: the halo is held at zero and the back is on.
    const Clip idle{.name = Fmt("card_idle_{}", grade),
                    .tracks = {hold(card.body, 1), hold(card.halo, 0), Track::Show(card.back)}};

    return {idle, show, shown,
            clip("out", {Track::Fade(card.body, Ramp(1, 0, 0.22F)), Track::Scale(card.body, Ramp(1, 0.8F, 0.22F)),
                         Track::Move(card.body, Axis::Up, Ramp(0, -160, 0.22F, Easing::In))}),
            clip("choose", {Track::Scale(card.body, Ramp(1, 1.12F, 0.25F, Easing::Overshoot)),
                            Track::Fade(card.flash, Ramp(0.8F, 0, 0.3F)), hold(card.halo, 1),
                            Track::Move(card.body, Axis::Up, Ramp(0, 220, 0.2F, Easing::In)).After(0.5F),
                            Track::Fade(card.body, Ramp(1, 0, 0.2F)).After(0.5F)})};
}

// Measured down from the top, the hero takes 50 to 330, the name 334 to 398 and the sheet 410 to
// 666 of the card's 700 units.
void AddFace(SceneObject& frame, Item_CardSkill& card) {
    Icon(frame, "glow", At(Anchor::Top, {0, -190}, {320, 320}), Palette::White.WithAlpha(0.8F));
    card.skillIcon = Icon(frame, "Hero", {}, At(Anchor::Top, {0, -190}, {280, 280}));
    card.skillName = Label(frame, "Name", "", At(Anchor::Top, {0, -366}, {284, 64}), Heavy(46));
    SceneObject& sheet =
        Panel(frame, "Sheet", "panel_round", At(Anchor::Bottom, {0, 162}, {290, 256}), Palette::Cream).Object();
    card.skillDesc = Label(sheet, "Description", "", Fill(Insets::All(14)), Prose(40));

    // Every card carries all six badges, stacked at one spot and hidden, and the clips show the
    // one for their grade.
    for (const Rarity& rarity : Rarities) {
        Image& badge = Panel(frame, rarity.name, "panel_frame", At(Anchor::Top, {0, -6}, {240, 72}),
                             Palette::Darker(rarity.colour, 0.2F));
        badge.spriteScale = 0.7F;
        Label(badge.Object(), "Text", rarity.name, Fill({14, 4, 14, 12}), Heavy(38));
        badge.Object().SetActive(false);
    }
}

SceneObject& AddBack(SceneObject& body) {
    // Reaches 2 units past the face on each side, so no rim of the rarity's colour shows round it.
    SceneObject& back = Panel(body, "Back", "panel_frame", Fill(Insets::All(-2)), Palette::Navy).Object();
    Panel(back, "ring", "ring", Fill({22, 22, 22, 34}), Palette::Gold);
    Icon(back, "icon_crystal", At({}, {190, 190}));
    back.SetActive(false);
    return back;
}

void AddCard(SceneObject& group) {
    // The root takes the presses and is placed by the row's layout, so it stays still. The clips
    // move and scale the body inside it instead.
    SceneObject& root = Blocker(group, "Card", Colours::Clear, At({}, CardSize)).Object();
    auto& card = root.Add<Item_CardSkill>();
    card.card_btn = root.Add<Button>();
    card.card_btn->transition = ButtonTransition::Animation;

    SceneObject& body = Node(root, "Body");
    card.canvasGroup = body.Add<CanvasGroup>();
    Image& halo = Panel(body, "Halo", "halo", Fill(Insets::All(-44)));
    SceneObject& frame = Panel(body, "Frame", "panel_frame", Fill()).Object();
    AddFace(frame, card);
    SceneObject& flash =
        Panel(body, "Flash", "panel_round", Fill(Insets::All(7)), Palette::White.WithAlpha(0)).Object();
    // The back is created here, after the flash, which makes it the last child and draws it over
    // the face.
    const CardParts parts{body, halo.Object(), frame, flash, AddBack(body)};

    card.animator = body.Add<Animator>();
    // Runs the clips on real time, so that they do not depend on the battle's clock while the page
    // pauses the fight.
    card.animator->realTime = true;
    for (int grade = 0; grade < std::ssize(Rarities); ++grade) {
        // Six grades with five clips each give the animator 30 clips.
        for (Clip& clip : ClipsOf(parts, grade)) card.animator->clips.push_back(std::move(clip));
    }
}

}  // namespace

void AddSkillCardPage(SceneObject& canvas) {
    auto& page = AddPage<View_LevelUpPage>(canvas);
    SceneObject& root = page.Object();
    Dim(root, 0.8F);
    Text& title = Ribbon(root, "Choose a Skill", At({0, 570}, {860, 160}), Palette::Orange);

    // With the row's centre at 30, the cards reach from -320 to 380, clear of the title above and
    // the reroll button below.
    SceneObject& group = Node(root, "Cards", Band(Anchor::Centre, 30, CardSize.y));
    auto& row = group.Add<HorizontalLayoutGroup>();
    row.childAlignment = Anchor::Centre;
    row.spacing = 16;
    for (int i = 0; i < CardCount; ++i) AddCard(group);
    page.cardGroup = group;

    SceneObject& reroll =
        IconTextButton(root, "Reroll", Paint::Blue, At({0, -490}, {500, 150}), "icon_reroll", "").Object();
    AddCue(reroll, {PopIn(reroll)}).playOnEnable = true;
    page.m_btnReroll = reroll;
    // The button is created with an empty caption, and this is the text through which the page
    // fills it.
    page.m_txtReroll = reroll.GetInChildren<Text>();
    // The title's parent is its ribbon, so the ribbon pops together with its words.
    page.Cue_Show = AddCue(root, {PopIn(*title.Object().Parent()), PopIn(group, 0.85F)});
}

}  // namespace Content
