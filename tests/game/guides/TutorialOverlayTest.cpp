/*
 * Calls the tutorial page's methods directly, without a guide, and checks dialogues, mask, finger
 * and timed hints one by one. The menus are opened first, so that a real button lies beneath the
 * overlay, and whether that button can be reached tells if the overlay is blocking. The checks
 * also cover what must be undone afterwards: the pause, the size of the square and the turn of the
 * finger.
 */
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSpeed.h"
#include "game/guides/TutorialMask.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/MenuTest.h"

using namespace Engine;

namespace {

class TutorialOverlayTest : public MenuTest {
protected:
    TutorialOverlayTest() { OpenMenus(); }

    static View_TutorialPage& Overlay() { return PageOf<View_TutorialPage>(); }
    static bool IsBlocking() { return !IsReachable(*MapPage().BtnStart()); }
    void TapAnywhere() { Tap({5, 500}); }
};

TEST_F(TutorialOverlayTest, ADialoguePausesUntilATapThatIsNotTheOneThatOpenedIt) {
    // Any speed but 1 would do: it shows that closing the dialogue restores the chosen speed and
    // not the default.
    GameSpeed::Choose(2);
    // Text made up of blanks opens nothing. A pause here would leave the player before an empty
    // dialogue.
    Overlay().ShowDialogue(" \n");
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(Time::Scale(), 2);

    Overlay().ShowDialogue("Hello");
    // Stands for the tap that caused the dialogue to open: it comes too early and is ignored,
    // while the same tap a second later closes it.
    TapAnywhere();
    Run(1);
    EXPECT_TRUE(Overlay().IsWaitDialogue());
    EXPECT_EQ(Time::Scale(), 0);

    TapAnywhere();
    EXPECT_FALSE(Overlay().IsWaitDialogue());
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(TutorialOverlayTest, ADialogueThatIsTakenAwayLeavesNoPauseBehind) {
    Overlay().ShowDialogue("Hello");
    // Neither this nor hiding the whole page is a tap on the dialogue, yet both must end its
    // pause, or the game would stand still with nothing left to tap.
    Overlay().HideAllGuide();
    EXPECT_EQ(Time::Scale(), 1);

    Overlay().ShowDialogue("Hello");
    Corvane::UIController::HidePage<View_TutorialPage>();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialOverlayTest, TheSquareTakesItsSideFromAnImageOrARadiusAndHidingResetsIt) {
    const RectTransform& square = Overlay().m_tutorialMask->maskImage->Rectangle();
    const Ref<Image> start = MapPage().BtnStart()->Get<Image>();
    const Vec3 place = start->Object().Position();
    Overlay().ShowTutorialMask(place, start, 10);
    // With an image given, its width decides and not the radius of 10. The call with neither keeps
    // that side: for an image 100 wide it would be 110.
    Overlay().ShowTutorialMask(place, nullptr, 0);
    EXPECT_FLOAT_EQ(square.Height(), 1.1F * start->Rectangle().Width());

    Overlay().ShowFingerAndMask(place, 200, true);
    EXPECT_TRUE(Near(Overlay().m_guideFingers->Rotation() * Axis::Up, -Axis::Up));
    // The mask blocks the rest of the screen, but its hole lies over Start, which therefore stays
    // reachable.
    EXPECT_FALSE(IsBlocking());

    Overlay().HideAllGuide();
    // Hiding puts the square back to 120, and the next finger is upright again, so nothing carries
    // over from one hint to the next.
    EXPECT_EQ(square.Size(), Vec2(120));
    Overlay().ShowGuideFingers(place, false);
    EXPECT_TRUE(Near(Overlay().m_guideFingers->Rotation() * Axis::Up, Axis::Up));
}

TEST_F(TutorialOverlayTest, HintsEndAfterTheirTimeOrOnATap) {
    int calls = 0;
    Overlay().ShowGuideScale();
    Overlay().StartTutorialAutoHide([&] { calls += 10; });
    // The second call replaces the first: the result is 1, where 10 or 11 would mean that the
    // first callback had run as well.
    Overlay().StartTutorialAutoHide([&] { ++calls; });
    Run(4.2F);
    // The hint itself goes before its blocker does. The callback has run by the time the screen is
    // free.
    EXPECT_FALSE(Overlay().m_guideScale->IsActive());
    EXPECT_TRUE(IsBlocking());
    Run(1);
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(calls, 1);

    Overlay().ShowTutorialLine({270, 480, 0}, "Look");
    Overlay().StartTutorialWaitClick([&] { ++calls; }, 1);
    // Falls within the first second, in which taps do not count, so the line stays until the tap
    // after 1.1 seconds.
    TapAnywhere();
    Run(1.1F);
    EXPECT_TRUE(Overlay().m_guideTxtLine->IsActive());
    TapAnywhere();
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(calls, 2);
}

// At the edges stand the tab bar, the battle's buttons and the ladder's bubble.
TEST_F(TutorialOverlayTest, ThePointingHandShowsWholeBesideEveryEdgeAndCornerTurnedOrNot) {
    const Rect screen = Screen::Current().SafeArea();
    for (const Vec2 share : {Vec2(0.5F), Vec2(0.1F, 0.05F), Vec2(0.4F, 0.1F), Vec2(0.9F, 0.1F), Vec2(0.9F, 0.5F),
                             Vec2(0.1F, 0.5F), Vec2(0.1F, 0.95F), Vec2(0.9F, 0.95F)}) {
        for (const bool turned : {false, true}) {
            // Hidden first, so that each position and turn starts the hand afresh.
            Overlay().HideGuideFingers();
            Overlay().ShowGuideFingers({share * screen.Size(), 0}, turned);
            // The hand moves while it points, so it is sampled at eight moments 0.1 seconds apart.
            for (int moment = 0; moment < 8; ++moment) {
                Run(0.1F);
                for (const Ref<Image>& picture : Overlay().m_guideFingers->GetAllInChildren<Image>()) {
                    const Rect area = picture->Rectangle().ScreenRect();
                    EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.Max().x <= screen.width &&
                                area.Max().y <= screen.height)
                        << "at " << share.x << ", " << share.y << (turned ? ", turned" : "");
                }
            }
        }
    }
}

}  // namespace
