/*
 * Builds the screen that stays up during the fight: wave counter, pause button, boss bars, crystal
 * life, the two offers that silver buys, the speed toggle, the role card and the boss warning. The
 * helpers create the objects and store references in `View_GamePage`, which fills the blank texts
 * and switches between the prepared looks. Siblings draw in the order they are added, so the order
 * of the helper calls decides what covers what. Parts that appear later are built complete and
 * then set inactive, and several of them carry a cue that plays when they are enabled.
 */
#include "content/pages/BattlePages.h"
#include "content/pages/battle/RoleCard.h"
#include "content/ui/Pages.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_GamePage.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

// Height of the counters and the pause button, measured down from the top edge to their centres.
constexpr float TopRow = -72;
// Height of the shop row, measured up from the bottom edge to the centres of its controls.
constexpr float BottomRow = 160;
constexpr float OfferX = 150;  ///< From the middle, of the two offers.

// Seen from the corner of the eye while the fight holds it: the counter jolts, its icon and number swell and the
// number goes red until the new life shows, and the loss drops out below it in large, outlined type that reads
// over any map. The counter keeps its size and stays put sideways, or its icon would leave the screen.
void AddCrystalLife(View_GamePage& page) {
    Text& life = Counter(page.Object(), "Life", "icon_crystal", At(Anchor::TopLeft, {160, TopRow}, {230, 88}));
    SceneObject& pill = *life.Object().Parent();
    // A child of the counter, so it shakes along with it. It starts fully transparent, and the
    // fade track below is what makes it visible.
    Text& damage = Label(pill, "Damage", "", At({-10, -120}, {240, 130}), Heavy(118), Palette::Coral.WithAlpha(0));
    page.m_txtBaseHealth = life;
    page.m_txtDamage = damage;
    // Full size at 0, the peak at 0.08 seconds and back to full size at 0.5.
    const auto swell = [](float peak) { return Curve{{0, 1}, {0.08F, peak, Easing::Out}, {0.5F, 1, Easing::InOut}}; };
    // The first child of the counter is taken to be its icon, so the order in which `Counter` adds
    // its children matters here. The number stays red until 0.5 seconds and is white again at 0.8,
    // while the loss stands until 1.0, then has faded out by 1.3.
    page.m_damageFeedback =
        AddCue(pill, {Track::Scale(pill.Child(0), swell(1.2F)), Track::Scale(life.Object(), swell(1.4F)),
                      Track::Move(pill, Axis::Up, Shake(12, 0.45F)),
                      Track::Tint(life.Object(), {{0.05F, Palette::Red}, {0.5F, Palette::Red}, {0.8F, Palette::White}}),
                      Track::Scale(damage.Object(), Ramp(2, 1, 0.25F, Easing::Overshoot)),
                      Track::Move(damage.Object(), Axis::Up, {{0.5F, 0}, {1.3F, -40}}),
                      Track::Fade(damage.Object(), {{0, 1}, {1, 1}, {1.3F, 0}})});
}

void AddTopBar(View_GamePage& page) {
    SceneObject& root = page.Object();
    SceneObject& wave = Panel(root, "Wave", "panel_navy", At(Anchor::Top, {0, TopRow + 6}, {400, 104})).Object();
    page.m_objWave = wave;
    page.m_txtWave = Label(wave, "Text", "", Fill({28, 8, 28, 16}), Heavy(58));
    page.m_btnStop =
        IconButton(root, "Pause", Paint::Blue, At(Anchor::TopRight, {-88, TopRow}, {120, 120}), "icon_pause").Object();
}

// The bar is full when built and left inactive. Its pop plays on enabling, so activating the
// object is enough to bring it in.
Slider& AddBossBar(SceneObject& page, std::string name) {
    Slider& bar = Bar(page, std::move(name), At(Anchor::Top, {14, -146}, {480, 46}), Palette::Red);
    bar.SetValue(1);
    Icon(bar.Object(), "icon_skull", At(Anchor::Left, {-6, 2}, {76, 76}));
    AddCue(bar.Object(), {PopIn(bar.Object())}).playOnEnable = true;
    bar.Object().SetActive(false);
    return bar;
}

// Both bars have the same frame, so when both are active the health bar, added second, covers the
// other. The first has the fixed caption BOSS, and the second a blank amount for the page to fill.
void AddBossBars(View_GamePage& page) {
    page.m_sliderBoss = AddBossBar(page.Object(), "BossBar");
    page.m_objBoss = page.m_sliderBoss->Object();
    Label(*page.m_objBoss, "Caption", "BOSS", Fill(), Heavy(32));
    page.m_sliderBossHealth = AddBossBar(page.Object(), "BossHealth");
    page.m_txtBossHealth = Label(page.m_sliderBossHealth->Object(), "Amount", "", Fill(), Heavy(32));
}

/// Its cue fills the two seconds for which the warning stops the battle.
void AddBossWarning(View_GamePage& page) {
    SceneObject& warning = Node(page.Object(), "BossWarning");
    // Negative insets stretch the red flush 300 units past each side of its parent.
    SceneObject& flush = Icon(warning, "Flush", {}, Fill(Insets::All(-300)), Palette::Crimson).Object();
    SceneObject& band = Icon(warning, "Band", {}, Band(Anchor::Centre, 160, 300), Palette::Ink).Object();
    // The nested fills draw the borders: of the band's 300 units, 10 at top and bottom stay dark,
    // the next 16 are gold, and the field keeps 248.
    Icon(band, "Stripe", {}, Fill({0, 10, 0, 10}), Palette::Gold);
    Icon(band, "Field", {}, Fill({0, 26, 0, 26}), Palette::Crimson);
    SceneObject& skull = Icon(band, "icon_skull", At(Anchor::Top, {0, 60}, {260, 260})).Object();
    SceneObject& words = Label(band, "Words", "BOSS INCOMING!", At({0, -22}, {980, 150}), Heavy(112)).Object();

    page.m_objBossTip = warning;
    // The band opens within 0.2 seconds and closes between 1.8 and 2. The words have slid in by
    // 0.4 and are gone by 1.9, before the band has shut.
    page.m_CueBossTipShow = AddCue(
        warning, {Track::Fade(flush, Pulse(0, 0.35F, 2, 3)),
                  Track::Stretch(
                      band, {{0, {1, 0, 1}}, {0.2F, {1, 1, 1}, Easing::Overshoot}, {1.8F, {1, 1, 1}}, {2, {1, 0, 1}}}),
                  Track::Scale(skull, Pulse(1, 1.18F, 2, 3)),
                  Track::Move(words, Axis::Right,
                              {{0.1F, 1400}, {0.4F, 0, Easing::Out}, {1.65F, 0}, {1.9F, -1400, Easing::In}})});
    warning.SetActive(false);
}

/// The three looks of something that silver buys.
struct Offer {
    Button& button;
    SceneObject& greyed;
    SceneObject& soldOut;
};

// Nearly square, so that a guide's highlight frames the whole button, and no wider than the highlight's window.
Offer AddOffer(SceneObject& page, const std::string& caption, const std::string& icon, Paint paint, float x) {
    // All three looks share this frame, so swapping one for another does not shift the offer. With
    // centres at -150 and 150 and a width of 264, the two offers stand 36 apart.
    const Frame frame = At(Anchor::Bottom, {x, BottomRow}, {264, 256});
    // Returns the emblem, so that the caller can animate it. The caption spans -36 to 24; the
    // emblem starts at 28 above it, and the price tag ends at -38 below it.
    const auto dress = [&](SceneObject& face, Colour tint) -> SceneObject& {
        Label(face, "Caption", caption, At({0, -6}, {228, 60}), Heavy(48), tint);
        return Icon(face, icon, At({0, 82}, {108, 108}), tint).Object();  // Clear of the caption.
    };
    const auto price = [](SceneObject& face, Colour colour) {
        SceneObject& tag = Panel(face, "Tag", "panel_pill", At({0, -68}, {204, 60})).Object();
        Icon(tag, "icon_silver", At(Anchor::Left, {28, 0}, {60, 60}));
        Label(face, "Price", "", At({24, -68}, {132, 60}), Heavy(46), colour);
    };
    // Has no button component, but takes the pointer, so a press on a greyed or sold-out offer
    // stops at this face. It starts hidden, which leaves the buyable button showing.
    const auto slab = [&](const std::string& suffix, const std::string& sprite) -> SceneObject& {
        Image& face = Panel(page, caption + suffix, sprite, frame);
        face.raycastTarget = true;
        face.Object().SetActive(false);
        return face.Object();
    };

    Button& button = PlainButton(page, caption, paint, frame);
    price(button.Object(), Palette::White);
    SceneObject& emblem = dress(button.Object(), Palette::White);
    AddIdleCue(emblem, {Track::Move(emblem, Axis::Up, Pulse(0, 6, 1.1F))});

    SceneObject& greyed = slab("Greyed", "button_grey");
    price(greyed, Palette::Coral);
    dress(greyed, Palette::Silver);

    SceneObject& soldOut = slab("Max", "button_purple");
    dress(soldOut, Palette::White);
    // Takes the place of the price, which this look does not get.
    Label(soldOut, "Max", "MAX", At({0, -66}, {204, 70}), Heavy(62), Palette::Yellow);
    return {button, greyed, soldOut};
}

void AddShop(View_GamePage& page) {
    SceneObject& root = page.Object();
    // Apart enough that the highlight's window round one offer shows nothing of its neighbours.
    page.m_txtCoin = Counter(root, "Silver", "icon_silver", At(Anchor::Bottom, {-414, BottomRow}, {204, 80}));

    // The sign of the offset puts the hero offer on the left and the skill offer on the right.
    const Offer hero = AddOffer(root, "Summon", "icon_helmet", Paint::Green, -OfferX);
    page.m_buyBtnObj = hero.button;
    page.m_buyBtnGrey = hero.greyed;
    page.m_buyBtnMax = hero.soldOut;

    const Offer skill = AddOffer(root, "Upgrade", "icon_skill", Paint::Orange, OfferX);
    page.m_upgradeBtnObj = skill.button;
    page.m_upgradeBtnGrey = skill.greyed;
    page.m_upgradeBtnMax = skill.soldOut;
}

void AddSpeedToggle(View_GamePage& page) {
    SceneObject& button =
        PlainButton(page.Object(), "Speed", Paint::Blue, At(Anchor::Bottom, {420, BottomRow}, {190, 124})).Object();
    Icon(button, "icon_fast", At({-42, 7}, {60, 60}));
    page.m_btnTimeSpeed = button;
    page.m_txtTimeSpeed = Label(button, "Factor", "", At({34, 7}, {84, 70}), Heavy(56));

    // Anchored to the button's right corner and hung to the left: its right edge lies 5 units past
    // the button's, its left edge 465 inside it. Centred on the button, it would reach 135 units
    // farther to the right.
    SceneObject& tip = Panel(button, "Tip", "panel_pill", At(Anchor::TopRight, {-230, 150}, {470, 76})).Object();
    Label(tip, "Text", "Win more maps to unlock", Fill({24, 0, 24, 0}), Heavy(36));
    tip.SetActive(false);
    page.m_timeSpeedTip = tip;
}

}  // namespace

// The role card has to follow the shop and the speed toggle, since it lies over their buttons, and
// the boss warning comes last so that it covers everything else.
void AddBattleScreen(SceneObject& canvas) {
    auto& page = AddPage<View_GamePage>(canvas);
    AddTopBar(page);
    AddBossBars(page);
    AddCrystalLife(page);
    AddShop(page);
    AddSpeedToggle(page);
    page.m_roleCard = AddRoleCard(page.Object());
    AddBossWarning(page);
}

}  // namespace Content
