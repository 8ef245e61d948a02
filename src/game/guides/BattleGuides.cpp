// The guides that run in a battle. Each is marked finished at its last step, so one that was cut short
// comes again in a later battle.

#include "corvane/pages/UIController.h"
#include "corvane/tween/TransformTweenCases.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnCountdownUI.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/View_LevelUpPage.h"
#include "orra/common/Tools.h"

using namespace Engine;

namespace {

constexpr float ButtonRadius = 200;
constexpr float BreathSeconds = 0.5F;
constexpr float DragSeconds = 1;

int HeroesOnBoard() { return BuildingManager::Instance().BuildingDic().Count(); }

/// Not after the battle's end, and not over a page that has paused it: the next silver brings another try.
bool MayInterrupt() { return LevelManager::Instance().IsGameActive() && !GameSpeed::IsPaused(); }

}  // namespace

void GuideManager::InitFirstBuyGuide() {
    if (!EnhanceManager::Instance().IsMain()) Start(ShowFirstPlayerGuide1());
}

void GuideManager::OnSecondBuy() {
    if (MayInterrupt() && BuildingManager::Instance().MaxRoleCount() > 1) Start(ShowSecondBuy());
}

void GuideManager::OnFirstUpgrade() {
    if (MayInterrupt() && !AbilityManager::Instance().IsNoneAbility()) Start(ShowFirstUpgrade());
}

Routine GuideManager::ShowFirstPlayerGuide1() {
    constexpr auto Guide = GuideType::FirstBuy;
    Report(Guide, 1);
    co_await Dialogue(k_FirstBuyDialogue1);

    Report(Guide, 2);
    if (const auto countdown = AreaManager::Instance().EnemySpawnPoint()->countdownUI) {
        countdown->Object().SetActive(false);
    }
    // The waves wait for this guide, so if it cannot go on in a running battle it must count as finished.
    m_finishIfAbandoned = Guide;
    co_await PointUntil(View_GamePage::Current().BuyBtnObj(), ButtonRadius, [] { return HeroesOnBoard() >= 1; });

    // The goal is fixed now, as a quick player may drag the archer there before being asked.
    const BuildingManager& board = BuildingManager::Instance();
    const Ref<BuildingEntity> archer = board.BuildingDic().ValueOrDefault(RoleType::Archer);
    if (!archer || board.EmptyBuildings().empty()) {
        Abandon();
        co_return;
    }
    const Vec3 goal = board.EmptyBuildings().front()->Object().Position();

    Report(Guide, 3);
    m_tutorialPage->HideAllGuide();
    co_await RealSeconds(BreathSeconds);
    co_await Dialogue(k_FirstBuyDialogue2);

    Report(Guide, 4);
    co_await RealSeconds(BreathSeconds);
    while (!SamePoint(archer->Object().Position(), goal)) {
        if (!LevelManager::Instance().IsGameActive()) co_return;
        co_await DemonstrateDrag(archer->Object().Position(), goal);
    }

    Report(Guide, 5);
    GameData::FinishGuide(Guide);
}

Routine GuideManager::DemonstrateDrag(Vec3 from, Vec3 to) {
    using Orra::Common::Tools::WorldPosConvertToScreenPos;
    const ObjectRef finger = m_tutorialPage->DragFinger();
    finger->SetActive(true);
    finger->SetPosition(WorldPosConvertToScreenPos(from));
    Corvane::TransformTweenCases::DOMove(*finger, WorldPosConvertToScreenPos(to), DragSeconds, 0, true);
    co_await RealSeconds(DragSeconds);
    finger->SetPosition(WorldPosConvertToScreenPos(to));
    co_await RealSeconds(BreathSeconds);
    finger->SetActive(false);
    co_await RealSeconds(BreathSeconds);
}

Routine GuideManager::ShowSecondBuy() {
    return TeachPurchase(GuideType::SecondBuy, k_SecondBuyDialogue, View_GamePage::Current().BuyBtnObj(),
                         [] { return HeroesOnBoard() > 1; });
}

Routine GuideManager::ShowFirstUpgrade() {
    return TeachPurchase(GuideType::FirstUpgrade, k_FirstUpgradeDialogue, View_GamePage::Current().UpgradeBtnObj(),
                         IsShown<View_LevelUpPage>);
}

Routine GuideManager::TeachPurchase(GuideType guideType, std::string text, ObjectRef button, Condition bought) {
    Report(guideType, 1);
    GameSpeed::Hold(*this);
    co_await Dialogue(text);

    Report(guideType, 2);
    co_await PointUntil(button, ButtonRadius, bought);

    Report(guideType, 3);
    m_tutorialPage->HideAllGuide();
    GameSpeed::Release(*this);
    GameData::FinishGuide(guideType);
}
