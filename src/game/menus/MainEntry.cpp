/*
 * Brings up the menu scene in two steps. OnCreate sets the speed, initialises the page controller
 * and the managers, and then opens the four pages that are there from the start. OnStart follows
 * with the audio and at most one menu guide, chosen by the player's level and by which guides are
 * finished.
 */
#include "game/menus/MainEntry.h"

#include "corvane/pages/UIController.h"
#include "game/battle/GameSpeed.h"
#include "game/data/NewAudioController.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_MainBgPage.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "orra/common/IconManager.h"

namespace {

// The maps on reaching which the menu guides run, and the cards that the first of them expects.
constexpr int NewHeroMap = 2;
constexpr int NewHeroCardCount = 3;
constexpr int FirstRewardMap = 3;
constexpr int FifthHeroMap = 5;

// The level must match exactly, so a guide left unfinished on its map is no longer due here once
// the player has moved on.
bool IsDue(GuideType guide, int map) { return GameData::Level() == map && !GameData::IsGuideFinished(guide); }

void StartMenuGuide() {
    GuideManager& guides = GuideManager::Instance();
    if (IsDue(GuideType::GetNewHero, NewHeroMap) && GameData::HeroCardData().Count() == NewHeroCardCount) {
        guides.InitGetNewHeroGuide();
    } else if (IsDue(GuideType::GetProgressReward, FirstRewardMap)) {
        // Two guides share map 3. This one comes first, and the enhance guide gets its turn on a
        // later start, once this one is finished.
        guides.InitGetProgressRewardGuide();
    } else if (IsDue(GuideType::FirstEnhance, FirstRewardMap)) {
        if (EnhanceManager::Instance().CanEnhance() && !GameData::IsEnhanceDataExist()) guides.InitEnhancePageGuide();
    } else if (IsDue(GuideType::FifthHero, FifthHeroMap)) {
        guides.InitFifthHeroGuide();
    }
}

}  // namespace

void MainEntry::OnCreate() {
    GameSpeed::Choose(1);
    UIController->Initialise();
    UIController->InitialisePages();
    IconManager::Instance().Init();
    EnhanceManager::Instance().Init(true);
    GuideManager::Instance().Init();

    Corvane::UIController::ShowPage<View_MainBgPage>();
    Corvane::UIController::ShowPage<View_MapPage>();
    Corvane::UIController::ShowPage<View_ShellPage>();
    Corvane::UIController::ShowPage<View_TutorialPage>();
}

void MainEntry::OnStart() {
    NewAudioController::Init(true);
    StartMenuGuide();
}
