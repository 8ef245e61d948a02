#include "game/guides/GuideManager.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/data/GameData.h"
#include "game/data/TallyWrap.h"
#include "game/guides/View_TutorialPage.h"

using namespace Engine;

namespace {

/// Real seconds for which a target may be out of reach, while a page pops in, before its guide gives up. Each
/// frame counts as at most `Time::LongestFrame` of it, so that a stall (a slow load, the system holding the app)
/// never ends a guide by itself: only frames that the player saw, out of reach for so long, do.
constexpr float PatienceSeconds = 1.5F;

bool CanBeTapped(const SceneObject& target, Vec2 point) {
    const ObjectRef clicked = Pointer::ClickTargetAt(point);
    return clicked && clicked->IsInside(target);
}

}  // namespace

void GuideManager::Init() {
    m_tutorialPage = Corvane::UIController::GetPage<View_TutorialPage>();
    if (!GameData::IsGuideFinished(GuideType::FirstBuy)) InitFirstBuyGuide();
}

void GuideManager::Start(Routine script) {
    if (!IsGuideRunning()) m_script = StartRoutine(std::move(script));
}

void GuideManager::Abandon() {
    StopAllRoutines();
    m_tutorialPage->HideAllGuide();
    m_tutorialPage->DragFinger()->SetActive(false);
    GameSpeed::Release(*this);
    // Only while the battle runs: one that has ended shows the guide again in the next.
    if (m_finishIfAbandoned && LevelManager::Instance().IsGameActive()) GameData::FinishGuide(*m_finishIfAbandoned);
}

void GuideManager::Report(GuideType guideType, int step) {
    TallyWrap::DesignEvent(Fmt("guide:ingame:{0}:step_{1}:playTime", EnumName(guideType), step), GameData::PlayTime());
}

Routine GuideManager::Dialogue(std::string text) {
    m_tutorialPage->ShowDialogue(text);
    co_await Until([this] { return !m_tutorialPage->IsWaitDialogue(); });
}

// The finger follows its target, which may still be sliding in or move with the window. Everything else
// is blocked meanwhile, so a target that is missing, switched off or covered has to end the guide.
Routine GuideManager::PointUntil(ObjectRef target, float radius, Condition done, Finger finger) {
    m_tutorialPage->HideGuideFingers();
    bool mustTurn = finger == Finger::Turned;
    float outOfReach = 0;  // Real seconds since the target was last in reach, counted as described above.
    bool firstFrame = true;
    while (!done()) {
        if (!target || !target->IsActiveInTree()) {
            Abandon();
            co_return;
        }
        const Vec2 centre = target->Get<RectTransform>()->ScreenRect().Centre();
        m_tutorialPage->ShowFingerAndMask({centre, 0}, radius, std::exchange(mustTurn, false));
        // The first look has no frame behind it: the one that ran before belongs to the step before.
        if (CanBeTapped(*target, centre)) {
            outOfReach = 0;
        } else if (!firstFrame) {
            outOfReach += std::min(Time::RealDelta(), Time::LongestFrame);
        }
        firstFrame = false;
        if (outOfReach > PatienceSeconds) {
            Abandon();
            co_return;
        }
        co_await NextFrame();
    }
}
