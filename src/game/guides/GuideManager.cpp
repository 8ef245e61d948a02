#include "game/guides/GuideManager.h"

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

/// Real seconds for which a target may be out of reach, while a page pops in, before its guide gives up.
constexpr double PatienceSeconds = 1.5;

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
    double lastInReach = Time::RealNow();
    while (!done()) {
        if (!target || !target->IsActiveInTree() || Time::RealNow() - lastInReach > PatienceSeconds) {
            Abandon();
            co_return;
        }
        const Vec2 centre = target->Get<RectTransform>()->ScreenRect().Centre();
        m_tutorialPage->ShowFingerAndMask({centre, 0}, radius, std::exchange(mustTurn, false));
        if (CanBeTapped(*target, centre)) lastInReach = Time::RealNow();
        co_await NextFrame();
    }
}
