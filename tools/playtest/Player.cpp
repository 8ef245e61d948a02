/*
 * Turns one look at the screen into at most one gesture, then lets the game run for 0.4 s so that
 * the next look sees what came of it. A guide's request comes before a popup, and a popup before
 * the subclass's own business. `ActUntil` repeats such looks until a condition holds or the real
 * time is up.
 */
#include "playtest/Player.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/guides/View_TutorialPage.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float ReactionSeconds = 0.4F;

}  // namespace

void Player::Act() {
    // The last test matters when a guide runs but its overlay asks for nothing: the player then
    // just waits.
    if (!FollowGuide() && !AnswerPopup() && !IsGuideRunning()) ActFreely();
    m_session.Run(ReactionSeconds);
}

void Player::ActUntil(const std::function<bool()>& done, float seconds, std::string_view goal) {
    const double end = m_session.RealSeconds() + seconds;
    // The condition is asked before the clock, so a goal that is already met costs no gesture.
    while (!done()) {
        if (m_session.RealSeconds() > end) m_session.GiveUp(Fmt("{} s have not led to {}", seconds, goal));
        Act();
    }
}

bool Player::FollowGuide() {
    const auto overlay = Shown<View_TutorialPage>();
    if (!overlay) return false;
    if (overlay->IsWaitDialogue()) {
        m_finger.TapAt(Screen::Current().Size() * 0.5F);
        return true;
    }
    if (overlay->m_guideFingers->IsActiveInTree()) {
        m_finger.TapAt(overlay->m_guideFingers->Position());
        return true;
    }
    if (!overlay->DragFinger()->IsActiveInTree()) return false;

    const BuildingManager& board = BuildingManager::Instance();
    const auto archer = board.BuildingDic().ValueOrDefault(RoleType::Archer);
    if (archer && !board.EmptyBuildings().empty() &&
        m_finger.Drag(archer->Object(), board.EmptyBuildings().front()->Object())) {
        // The hand goes on showing the drag for a moment, and a second drag would undo the first.
        constexpr float DemonstrationSeconds = 3;
        m_session.RunUntil([] { return !IsGuideRunning(); }, DemonstrationSeconds);
    }
    // Also true when no drag could be made, so that this look does nothing else and the next one
    // tries again.
    return true;
}

void Player::Photograph(const std::string& name) {
    if (m_habits.takesPictures && m_photographed.insert(name).second) m_session.Screenshot(name);
}

}  // namespace Playtest
