/*
 * Runs a battle's waves as one chain of coroutines: each wave counts down, then sends its groups
 * one after another, and only after the last does the wait for victory begin. Monsters come from
 * pools and are kept in enemies, which ForgetFallen clears of the dead before each batch and each
 * victory check. Death events are merely noted in between, so the list does not change while an
 * event is raised.
 */
#include "game/battle/waves/EnemySpawnPoint.h"

#include <algorithm>
#include <array>

#include "corvane/pools/Pool.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/Feedback.h"
#include "game/battle/LevelManager.h"
#include "game/battle/RequireRow.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnCountdownUI.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "orra/common/LayerRootManager.h"

using namespace Engine;

namespace {

constexpr float WinCheckSeconds = 1;

struct Group {
    int enemy = 0;
    int count = 0;
    float cdRate = 0;
};

std::array<Group, 3> GroupsOf(const Area_Entity& area) {
    return {Group{area.enemy_1, area.count_1, area.cd_rate_1}, Group{area.enemy_2, area.count_2, area.cd_rate_2},
            Group{area.enemy_3, area.count_3, area.cd_rate_3}};
}

// Health and speed take both the area's and the map's factor, 1.5 and 2 making 3, while coins
// follow the area alone.
EnemySpawnPoint::Rates RatesOf(const Area_Entity& area) {
    const Map_Entity& map = AreaManager::Instance().Map_Entity();
    return {.hp = area.hp_rate * map.hp_rate, .speed = area.speed_rate * map.speed_rate, .coin = area.coin_rate};
}

/// How fast monsters walk and follow one another. It changes as the battle goes.
float Pace() { return GameData::InGameDifficulty() * GameData::GlobalDifficulty() * GameData::RemoteDifficulty(); }

bool IsBoss(const Enemy_Entity& row) {
    return LevelManager::Instance().EnemyPrefabDic.At(row.model).Prototype().Get<RoleEntity>()->isBoss;
}

}  // namespace

void EnemySpawnPoint::Init(std::vector<int> areaIdList) {
    CurrentWave = 0;
    enemies.clear();
    m_fallen.clear();
    // Counted here because the list is moved away below.
    TotalWave = ListExtensions::Length(areaIdList);
    countdownUI = Object().GetInChildren<EnemySpawnCountdownUI>(Inactive::Include);
    StartRoutine(SpawnAreas(std::move(areaIdList)));
}

// The list is taken by value: the coroutine outlives the call in Init and reads it after each
// wait.
Routine EnemySpawnPoint::SpawnAreas(std::vector<int> areaIdList) {
    View_GamePage::Current().UpdateWaveInfo(1, TotalWave);
    while (!GameData::IsGuideFinished(GuideType::FirstBuy)) co_await NextFrame();
    GameData::ResetInGameDifficulty();
    isAllSpawned = false;

    for (const int areaId : areaIdList) {
        View_GamePage::Current().UpdateWaveInfo(++CurrentWave, TotalWave);
        const Area_Entity& area = RequireRow(ExcelConfig::Instance().area, areaId);
        const auto countdown = static_cast<float>(area.area_cd);
        countdownUI->SetTime(countdown);
        co_await Seconds(countdown);

        LevelManager::Instance().ReportStage("start");
        for (const Group& group : GroupsOf(area)) {
            // An enemy id of 0 marks an unused group. Awaiting each one makes the next group wait
            // for this one's last batch and the pause after it.
            if (group.enemy != 0) co_await SpawnEnemies(area, group.enemy, group.count, group.cdRate);
        }
        GameData::AddInGameDifficulty(BaseData::InGameDifficulty_PassWave);
    }

    isAllSpawned = true;
    StartRoutine(WaitForWin());
}

Routine EnemySpawnPoint::SpawnEnemies(Area_Entity area, int enemy_id, int count, float cd_rate) {
    const Enemy_Entity& row = RequireRow(ExcelConfig::Instance().enemy, enemy_id);
    Rates rates = RatesOf(area);
    // Enhancements are fixed for the whole group: a speed rate of 1.5 over a profit of 1.25 gives
    // 1.2.
    rates.speed /= GameData::EnhanceProfit()[2];
    const float batchSeconds = row.cd * cd_rate * GameData::EnhanceProfit()[3];
    if (IsBoss(row)) View_GamePage::Current().ShowBossTip();

    for (int batch = 0; batch < count; ++batch) {
        SpawnBatch(row, {.hp = rates.hp, .speed = rates.speed * Pace(), .coin = rates.coin});
        // The pace is read anew for each batch. A quicker pace also shortens the pause: 1.1
        // seconds at a pace of 1.1 become 1.
        co_await Seconds(batchSeconds / Pace());
    }
}

Routine EnemySpawnPoint::SpawnEnemies(Area_Entity area, Wave_Entity wave) {
    co_await Seconds(wave.wave_delay);
    const Enemy_Entity& row = RequireRow(ExcelConfig::Instance().enemy, wave.enmey_id);
    for (int batch = 0; batch < wave.spawn_num; ++batch) {
        SpawnBatch(row, RatesOf(area));
        co_await Seconds(wave.wave_cd);
    }
}

void EnemySpawnPoint::SpawnBatch(const Enemy_Entity& row, Rates rates) {
    // Done first, so that a monster that comes out of its pool again is not listed twice.
    ForgetFallen();
    Corvane::Pool& pool = *LevelManager::Instance().EnemyPoolDic().At(row.model);
    Corvane::PooledObjectSettings placement;
    placement.SetParrent(LayerRootManager::Instance().RoleParentTrans).SetRotation(LookRotation(Object().Forward()));

    for (int i = 0; i < row.count; ++i) {
        placement.SetPosition(GetRandomPointInBox(*spawnArea));
        const Ref<RoleEntity> monster = pool.GetPooledObject(placement)->Get<RoleEntity>();
        Feedback::Replay(monster->CueAppearFeedback);
        monster->Init(row, 1, rates.hp, rates.speed, rates.coin);
        enemies.push_back(monster);
    }
}

Vec3 EnemySpawnPoint::GetRandomPointInBox(const BoxCollider& box) {
    const Vec3 centre = box.Object().Position() + box.centre;
    const Vec3 half = box.size * 0.5F;
    // A box centred at x 10 and 4 wide gives x from 8 to 12.
    const float x = Random::Range(centre.x - half.x, centre.x + half.x);
    const float z = Random::Range(centre.z - half.z, centre.z + half.z);
    return {x, centre.y, z};
}

Routine EnemySpawnPoint::WaitForWin() {
    while (!IsWin()) co_await Seconds(WinCheckSeconds);
    LevelManager::Instance().OnLevelWin();
}

// An empty list between waves answers true as well, so it means victory only once IsAllSpawned
// holds.
bool EnemySpawnPoint::IsWin() {
    ForgetFallen();
    return enemies.empty();
}

void EnemySpawnPoint::OnEnable() {
    RoleEntity::OnDeadEvent().Add(Bind<&EnemySpawnPoint::NoteFallen>(this));
    m_listening = true;
}

void EnemySpawnPoint::OnDisable() {
    RoleEntity::OnDeadEvent().Remove(Bind<&EnemySpawnPoint::NoteFallen>(this));
    m_listening = false;
    // Deaths go unheard from here on, so the next read must look at the whole list.
    m_heardEveryFall = false;
}

// The event is not tied to this spawner's monsters, so ids that are not in enemies may be noted;
// they match nothing later.
void EnemySpawnPoint::NoteFallen(RoleEntity& monster) { m_fallen.push_back(monster.Id()); }

void EnemySpawnPoint::ForgetFallen() {
    const auto hasFallen = [](const Ref<RoleEntity>& monster) {
        return !monster || monster->IsDead() || !monster->Object().IsActive();
    };
    if (!m_heardEveryFall) {
        std::erase_if(enemies, hasFallen);
    } else if (!m_fallen.empty()) {
        // Both parts of an id are compared, so a reused slot does not pass for its former holder.
        // The sort and the search must use the same order.
        const auto before = [](HandleId a, HandleId b) {
            return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
        };
        std::ranges::sort(m_fallen, before);
        std::erase_if(enemies, [&](const Ref<RoleEntity>& monster) {
            // The id search comes first, so only monsters that were heard of have their state
            // looked at.
            return std::ranges::binary_search(m_fallen, monster.Id(), before) && hasFallen(monster);
        });
    }
    m_fallen.clear();
    // Hearing counts from this read on, and only if the event is subscribed to now.
    m_heardEveryFall = m_listening;
}
