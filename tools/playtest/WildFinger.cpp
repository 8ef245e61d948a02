/*
 * Plays one random gesture at a time by feeding pointer samples to the input and stepping the
 * session between them. A gesture takes its points mostly from Aim, which prefers controls within
 * reach and falls back on Anywhere, and sends them through Feed. Every choice is drawn from the
 * shared random stream, so one draw more or less shifts all that follow.
 */
#include "playtest/WildFinger.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "playtest/Controls.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Long enough for a boss warning or a guide to begin and end under the finger.
constexpr int LongestHoldFrames = 120;

/// These would otherwise cut nearly every battle and every visit to the menus short.
bool LeavesScene(const ObjectRef& control) {
    const auto settings = Shown<View_SettingPage>();
    const auto mapPage = Shown<View_MapPage>();
    return (settings && control == settings->m_btnHome) || (mapPage && control == mapPage->BtnStart());
}

}  // namespace

void WildFinger::MakeGesture() {
    const float draw = m_random.Value();
    if (draw < 0.5F) {
        Tap(Aim());
    } else if (draw < 0.72F) {
        Drum();
    } else if (draw < 0.92F) {
        Drag();
    } else {
        Hold();
    }
    // The upper bound is exclusive, so the rest is mostly 1 or 2 frames and otherwise up to 24. At
    // least one frame must run, because the last release is fed with none after it.
    const int rest = m_random.Range(1, Roll(0.7F) ? 3 : 25);
    for (int frame = 0; frame < rest; ++frame) m_session.Step();
}

void WildFinger::Tap(Vec2 point) {
    Feed(Kind::Press, point, 2);
    Feed(Kind::Release, point, 0);
}

void WildFinger::Hold() {
    const Vec2 point = Aim();
    Feed(Kind::Press, point, LongestHoldFrames);
    Lift(point);
}

void WildFinger::Drag() {
    Vec2 point = Aim();
    Feed(Kind::Press, point, 3);
    for (int legs = m_random.Range(1, 4); legs > 0; --legs) {
        const Vec2 goal = Roll(0.7F) ? Aim() : Anywhere();
        for (int moves = m_random.Range(1, 5); moves > 0; --moves) {
            // Dividing by the moves left gives equal steps that end on the goal: 90 pixels in 3
            // moves go as 90/3, 60/2 and 30/1.
            point += (goal - point) / static_cast<float>(moves);
            Feed(Kind::Move, point, Roll(0.03F) ? LongestHoldFrames : 1);
        }
    }
    Lift(point);
}

void WildFinger::Drum() {
    std::vector<Vec2> points{Aim()};
    for (int more = m_random.Range(1, 5); more > 0; --more) points.push_back(Roll(0.5F) ? points.back() : Aim());
    // From 0 to 2, and halved for the press 0 or 1. At 0 all the taps fall into one frame.
    const int mostFrames = m_random.Range(0, 3);
    for (const Vec2 point : points) {
        Feed(Kind::Press, point, mostFrames / 2);
        Feed(Kind::Release, point, mostFrames);
    }
}

Vec2 WildFinger::Aim() {
    const auto guides = Shown<View_TutorialPage>();
    if (guides && guides->m_guideFingers->IsActive() && Roll(0.3F)) return guides->m_guideFingers->Position();

    std::vector<ObjectRef> targets = IsInBattle() && Roll(0.3F) ? Tiles() : ShownControls();
    // Rolled once for the whole list, so that leaving stays possible but rare: about 3 aims in 100
    // keep these controls in battle, 20 in 100 elsewhere.
    if (Roll(IsInBattle() ? 0.97F : 0.8F)) std::erase_if(targets, LeavesScene);
    while (!targets.empty() && Roll(0.97F)) {
        const auto target = targets.begin() + m_random.Range(0, static_cast<int>(targets.size()));
        if (const auto point = Finger::Reach(*target)) return *point;
        // One that is covered now may be free by the time that the finger comes down.
        if (const auto area = (*target)->Get<RectTransform>(); area && Roll(0.05F)) return area->ScreenRect().Centre();
        // Dropped so that no target is tried twice and the loop comes to an end.
        targets.erase(target);
    }
    return Anywhere();
}

// A held mouse is followed beyond the window.
Vec2 WildFinger::Anywhere() {
    const float x = m_random.Range(-0.1F, 1.1F);
    const float y = m_random.Range(-0.1F, 1.1F);
    return Screen::Current().Size() * Vec2{x, y};
}

void WildFinger::Feed(Kind kind, Vec2 point, int mostFrames) {
    Input::FeedPointer({kind, point});
    for (int frames = m_random.Range(0, mostFrames + 1); frames > 0; --frames) m_session.Step();
}

void WildFinger::Lift(Vec2 point) { Feed(Roll(0.2F) ? Kind::Cancel : Kind::Release, point, 0); }

}  // namespace Playtest
