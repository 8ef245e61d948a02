#include "content/heroes/Heroes.h"
#include "content/pages/CommonPages.h"
#include "content/ui/Pages.h"
#include "engine/ui/FrameOnScreen.h"
#include "engine/ui/TurnOntoScreen.h"
#include "game/guides/TutorialMask.h"
#include "game/guides/View_TutorialPage.h"
#include "orra/ui/MaskControl.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

constexpr Colour Shade = Palette::Ink.WithAlpha(0.6F);

/// Shades all of the screen but the highlight square and a margin round it: its window, which the pages lay
/// out what the guides point at to fit. Round a square beside the screen's edge the window ends at that edge
/// and at the same distance on the other side, so that it lights no more than the control at the edge.
TutorialMask& AddHighlight(SceneObject& page) {
    constexpr float Margin = 60;
    constexpr float SpotlightRim = 4;  ///< Of the sprite, outside its hole.
    Image& square = Icon(page, "Highlight", {}, At({}, {120, 120}), Colours::Clear);
    SceneObject& window = Node(square.Object(), "Window", Fill(Insets::All(-Margin)));
    window.Add<FrameOnScreen>().margin = Margin;
    SceneObject& lit = Panel(window, "Lit", "spotlight", Fill(Insets::All(-SpotlightRim)), Shade).Object();

    constexpr float Far = 5000;
    const auto shade = [&lit](Frame frame) { Icon(lit, "Shade", {}, frame, Shade); };
    shade(At(Anchor::Top, {0, Far / 2}, {2 * Far, Far}));
    shade(At(Anchor::Bottom, {0, -Far / 2}, {2 * Far, Far}));
    shade({Anchor::BottomLeft, Anchor::TopLeft, {-Far / 2, 0}, {Far, 0}});
    shade({Anchor::BottomRight, Anchor::TopRight, {Far / 2, 0}, {Far, 0}});

    SceneObject& ring = Panel(lit, "Ring", "ring", Fill(Insets::All(-5)), Palette::Yellow).Object();
    AddIdleCue(ring, {Track::Scale(ring, Pulse(1, 1.04F, 0.8F))});

    auto& mask = square.Object().Add<TutorialMask>();
    mask.maskImage = square;
    return mask;
}

/// A hand that comes from below, with its fingertip at `tip`.
SceneObject& AddHand(SceneObject& parent, Vec2 tip) {
    SceneObject& hand = Node(parent, "Hand", At(tip, {}));
    hand.SetLocalRotation(AngleAxis(42, Axis::Forward));
    Icon(hand, "finger", At({16, -88}, {146, 190}));
    return hand;
}

/// It taps below and to the right of the middle of what it points at, where the pages keep words clear of it,
/// and inside the smaller squares of the guides. Turned, it taps above and to the left. Where the hand would
/// leave the screen there, beside a bar or an edge, its arm swings a quarter turn round the middle, to tap above
/// and to the right, or below and to the left, so that all of the hand shows. The hand is a little smaller than
/// the others.
SceneObject& AddTappingFinger(SceneObject& page) {
    SceneObject& finger = Node(page, "Finger", At({}, {}));
    SceneObject& arm = Node(finger, "Arm", At({}, {}));
    SceneObject& hand = AddHand(arm, {72, -60});
    hand.SetLocalScale(Vec3(0.85F));
    AddIdleCue(finger, {Track::Move(hand, {0.8F, -0.6F, 0}, Pulse(36, 0, 0.8F)),
                        Track::Scale(hand, Pulse(1.05F, 0.92F, 0.8F))});
    // All that the hand covers at the farthest and largest moment of its tap.
    arm.Add<TurnOntoScreen>().reach = Node(arm, "Reach", At({150, -120}, {240, 240})).Get<RectTransform>();
    return finger;
}

SceneObject& AddDraggingFinger(SceneObject& page) {
    SceneObject& finger = Node(page, "DragFinger", At({}, {}));
    Icon(finger, "glow", At({}, {170, 170}), Palette::Yellow);
    SceneObject& hand = AddHand(finger, {});
    AddCue(finger, {Track::Scale(hand, Ramp(1.35F, 1, 0.18F, Easing::Out))}).playOnEnable = true;
    finger.SetActive(false);
    return finger;
}

/// Two hands that move apart.
SceneObject& AddScaleHint(SceneObject& page) {
    SceneObject& hint = Node(page, "ScaleHint", At({}, {}));
    SceneObject& right = AddHand(hint, {30, 0});
    SceneObject& left = AddHand(hint, {-30, 0});
    left.SetLocalRotation(AngleAxis(222, Axis::Forward));
    AddIdleCue(hint, {Track::Move(right, {1, -1, 0}, Pulse(0, 120, 1.4F)),
                      Track::Move(left, {-1, 1, 0}, Pulse(0, 120, 1.4F))});
    hint.SetActive(false);
    return hint;
}

void AddTextLine(View_TutorialPage& page) {
    SceneObject& line = Panel(page.Object(), "TextLine", "panel_cream", At({}, {860, 170})).Object();
    page.m_guideTxtLine = line;
    page.m_txtGuideLine = Label(line, "Text", "", Fill({40, 16, 40, 28}), Prose(48));
}

void AddDialogue(View_TutorialPage& page) {
    SceneObject& dialogue = Node(page.Object(), "Dialogue");
    Dim(dialogue, 0.4F);
    // Above the crystal and below the first tiles, which the first guide speaks of.
    SceneObject& box = Node(dialogue, "Box", At({0, -170}, {1000, 280}));
    SceneObject& speaker =
        Icon(box, "Speaker", HeroPortrait(RoleType::Archer), At(Anchor::TopLeft, {190, 130}, {440, 440})).Object();
    Panel(box, "Sheet", "panel_cream", Fill());
    SceneObject& prompt = Label(box, "Prompt", "Tap to continue", At(Anchor::BottomRight, {-190, 54}, {300, 44}),
                                Prose(34), Palette::Wood)
                              .Object();

    page.m_guideDialogue = dialogue;
    page.m_txtGuideDialogue = Label(box, "Text", "", Fill({52, 28, 44, 78}), Prose(52, Anchor::Left));
    AddCue(dialogue, {PopIn(box, 0.8F), Track::Move(speaker, Axis::Up, Ramp(-160, 0, 0.35F, Easing::Overshoot))})
        .playOnEnable = true;
    AddIdleCue(dialogue, {Track::Scale(prompt, Pulse(1, 1.08F, 1.2F))});
}

}  // namespace

void AddTutorialPage(SceneObject& canvas) {
    auto& page = AddPage<View_TutorialPage>(canvas);
    SceneObject& blocker = Dim(page.Object(), 0).Object();
    page.m_fullMask = blocker;
    page.m_tutorialMask = AddHighlight(page.Object());
    blocker.Add<MaskControl>().mask = page.m_tutorialMask->Object();

    page.m_guideScale = AddScaleHint(page.Object());
    page.m_guideFingers = AddTappingFinger(page.Object());
    page.m_dragFinger = AddDraggingFinger(page.Object());
    AddTextLine(page);
    AddDialogue(page);
}

}  // namespace Content
