/*
 * Sets a battle up and settles it once, whether it is won, lost or quit. Setup indexes the
 * templates, shows the pages and starts the managers, and raises m_isGameActivaing last. The three
 * endings go through Settle, which that flag lets through a single time: it stops the spawner,
 * starts loading the next scene, reports the result and records the rewards. The ending that got
 * through then shows its page.
 */
#include "game/battle/LevelManager.h"

#include "corvane/pages/UIController.h"
#include "corvane/particles/ParticlesController.h"
#include "corvane/pools/Pool.h"
#include "engine/services/Publisher.h"
#include "engine/services/SaveBatch.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/NewAudioController.h"
#include "game/data/SceneNames.h"
#include "game/data/TallyWrap.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "orra/common/IconManager.h"
#include "orra/common/ListExtensions.h"
#include "orra/common/MonoExtensions.h"

using namespace Engine;
using Corvane::UIController;

namespace {

constexpr int MonsterPoolSize = 20;
/// Time to watch the crystal break.
constexpr float DefeatSeconds = 2;

// Kept per run and not in the LevelManager, whose two static accessors hand out references that
// callers can assign to.
struct TileDrag {
    Ref<BuildingEntity> current;
    Ref<BuildingEntity> next;
};

template <class Key>
bool AddOnce(OrderedMap<Key, Template>& index, const Key& key, const Template& prefab) {
    const bool isNew = index.TryAdd(key, prefab);
    if (!isNew) Log::Error("The template \"{}\" repeats an earlier one's name or hero type", prefab.Name());
    return isNew;
}

EnemySpawnPoint& Spawner() { return *AreaManager::Instance().EnemySpawnPoint(); }

void RecordVictory() {
    GameData::ResetGlobalDifficulty(GameData::PlayLevel());
    // LevelWin runs when the level played is the player's present one. With Level at 5, winning
    // level 3 again pays its gold and leaves progress alone.
    if (GameData::PlayLevel() == GameData::Level()) {
        GameData::LevelWin(1, ListExtensions::Length(ExcelConfig::Instance().map.Data));
    }
    GameData::GoldIncrease(AreaManager::Instance().Map_Entity().reward_gold);
}

// Quitting comes through here too, so it changes the difficulty, pays the share of gold and saves
// the waves survived just as a defeat does.
void RecordDefeat() {
    GameData::AddGlobalDifficulty(GameData::PlayLevel(), BaseData::GlobalDifficulty_Fail);
    GameData::GoldIncrease(AreaManager::Instance().GoldShare());
    GameData::TrySaveLevel(GameData::PlayLevel(), AreaManager::Instance().WavesSurvived());
}

}  // namespace

Ref<BuildingEntity>& LevelManager::CurrentBuildingEntity() { return PerRun<TileDrag>().current; }
Ref<BuildingEntity>& LevelManager::NextBuildingEntity() { return PerRun<TileDrag>().next; }

void LevelManager::OnStart() {
    GameData::InitGlobalDifficulty(GameData::PlayLevel());
    // LoadingScene can send a new player straight into battle, past the menus, so this may still
    // have to be done here.
    if (EnhanceManager::NeedsSetUp()) EnhanceManager::Instance().Init(false);
    NewAudioController::Init(false);
    // ReportStage subtracts this from the play time at the end: 1000 now and 1180 then make a
    // level time of 180.
    levelStartTime = GameData::PlayTime();
    Publisher::Current().GameStarted(GameData::PlayLevel());

    IndexTemplates();
    InitPages();
    IconManager::Instance().Init();
    AreaManager::Instance().Init(GameData::PlayLevel());
    BuildingManager::Instance().Init();
    RoadManager::Instance().Init();
    PlayerBase::Instance().Init();
    GuideManager::Instance().Init();
    m_particlesController->Initialise();
    // Raised last, so an ending that is called during setup is ignored by Settle.
    m_isGameActivaing = true;
}

void LevelManager::IndexTemplates() {
    // Heroes are keyed by the role type on their prototype, which must therefore carry a
    // RoleEntity; monsters and maps are keyed by name.
    for (const Template& hero : characters) AddOnce(roleDic, hero.Prototype().Get<RoleEntity>()->RoleType, hero);
    for (const Template& monster : EnemyPrefabs) {
        // A repeated name is skipped, so the pool already made for it is not replaced.
        if (!AddOnce(EnemyPrefabDic, monster.Name(), monster)) continue;
        enemyPoolDic[monster.Name()] =
            std::make_shared<Corvane::Pool>(Corvane::PoolSettings(monster, MonsterPoolSize, true));
    }
    for (const Template& map : mapPrefabs) AddOnce(mapPrefabDic, map.Name(), map);
}

void LevelManager::InitPages() {
    m_uiController->Initialise();
    m_uiController->InitialisePages();
    UIController::ShowPage<View_GamePage>();
    UIController::ShowPage<View_TutorialPage>();
}

void LevelManager::OnLevelWin() {
    // The page depends on this call having settled the battle, so a second ending cannot open
    // another page.
    if (Settle(true, "win")) UIController::ShowPage<View_SettlementWinPage>();
}

void LevelManager::OnLevelFail() {
    if (!Settle(false, "fail")) return;
    // The result is settled at once and just the page waits; quitting during the wait changes
    // nothing.
    MonoExtensions::Delay(*this, DefeatSeconds, [] { UIController::ShowPage<View_SettlementLosePage>(); });
}

void LevelManager::OnLevelQuit() {
    if (Settle(false, "quit")) UIController::ShowPage<View_SettlementLosePage>();
}

bool LevelManager::Settle(bool isWon, std::string_view stage) {
    if (!m_isGameActivaing) return false;
    OnLevelFinish();
    Publisher::Current().GameFinished(isWon, Spawner().CurrentWave, GameData::PlayLevel());
    ReportStage(stage);

    // Lives until the function returns, so the changes to the save made by either record fall into
    // one batch.
    const SaveBatch batch;
    if (isWon) {
        RecordVictory();
    } else {
        RecordDefeat();
    }
    return true;
}

void LevelManager::OnLevelFinish() {
    // Lowered before the monsters are cleared, so that if clearing them calls for another ending,
    // Settle turns it away.
    m_isGameActivaing = false;
    Spawner().StopAllRoutines();
    for (const Ref<RoleEntity>& monster : Spawner().enemies) {
        if (monster && !monster->IsDead()) monster->Clear();
    }
    // Starts loading while the player is still at the settlement, and does not start a second load
    // if one is already under way.
    if (!LoadSceneAsync) LoadSceneAsync = Scenes::LoadInBackground(SceneNames::Main);
}

void LevelManager::ReportStage(std::string_view stage) const {
    // Winning in wave 5 of level 3 gives "game:map_3:area_5:win", to which the two events below
    // add their own endings.
    const std::string prefix = Fmt("game:map_{0}:area_{1}:{2}", GameData::PlayLevel(), Spawner().CurrentWave, stage);
    const int playTime = GameData::PlayTime();
    TallyWrap::DesignEvent(prefix + ":playTime", playTime);
    TallyWrap::DesignEvent(prefix + ":levelTime", playTime - levelStartTime);
}
