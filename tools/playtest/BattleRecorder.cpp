/*
 * Gathers a battle's record frame by frame. Each late update adds to the current wave, and the
 * start of a new wave first closes the one before it by noting life, levels and skills. Each
 * monster's end is written to a text history as it happens. Record completes a copy of all this
 * and hashes the history together with the waves.
 */
#include "playtest/BattleRecorder.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/battle/LevelManager.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/GameData.h"
#include "game/skills/AbilityManager.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {

float BattleRecord::Seconds() const {
    float seconds = 0;
    for (const WaveRecord& wave : waves) seconds += wave.seconds;
    return seconds;
}

float BattleRecord::LargestWaveLoss() const {
    // Each wave is compared with the life left by the one before. With a full life of 20 and 18,
    // 11 and 11 left after three waves, the losses are 2, 7 and 0, and the answer is 7 / 20 =
    // 0.35. A wave that ends with more life than it began counts as no loss.
    int lifeBefore = fullLife;
    int largest = 0;
    for (const WaveRecord& wave : waves)
        largest = std::max(largest, std::exchange(lifeBefore, wave.crystalLife) - wave.crystalLife);
    return fullLife > 0 ? static_cast<float>(largest) / static_cast<float>(fullLife) : 0;
}

BattleRecord BattleRecorder::Record() const {
    BattleRecord record = m_record;
    record.isWon = bool(Shown<View_SettlementWinPage>());
    record.fullLife = PlayerBase::Instance().MaxHealth();
    // No later wave has closed the last one, so its stock is taken here, on the copy.
    if (!record.waves.empty()) TakeStock(record.waves.back());
    // Also a copy, so that asking twice does not add the waves to the history twice.
    std::string history = m_history;
    for (const WaveRecord& wave : record.waves) {
        history += Fmt("{} {} {} {};", wave.seconds, wave.crystalLife, wave.heroLevels, wave.skills);
    }
    record.stateHash = static_cast<std::uint32_t>(NameHash(history));
    return record;
}

void BattleRecorder::OnCreate() {
    m_record.map = GameData::PlayLevel();
    m_record.deck = GameData::BattleCard();
    RoleEntity::OnDeadEvent().Add(Bind<&BattleRecorder::OnMonsterGone>(this));
}

void BattleRecorder::OnLateUpdate() {
    if (!LevelManager::Instance().IsGameActive()) return;
    const EnemySpawnPoint& spawner = *AreaManager::Instance().EnemySpawnPoint();
    // No wave has begun, so there is no record for the code below to fill.
    if (spawner.CurrentWave == 0) return;
    if (spawner.CurrentWave > std::ssize(m_record.waves)) {
        // Must come before the new record is added, while the last one is still the wave that has
        // just ended.
        if (!m_record.waves.empty()) TakeStock(m_record.waves.back());
        m_record.waves.emplace_back();
    }

    WaveRecord& wave = m_record.waves.back();
    wave.seconds += Time::Delta();
    const auto roadLength = static_cast<float>(RoadManager::Instance().roadIDDict.Count());
    int crowd = 0;
    for (const Ref<RoleEntity>& monster : spawner.enemies) {
        // The spawner's list can hold empty entries and dead monsters, and neither belongs to the
        // crowd.
        if (!monster || monster->IsDead()) continue;
        ++crowd;
        // One that has only just appeared still knows the cell on which its last life ended.
        if (monster->MoveDistance() < RoadManager::RoadSize.x) continue;
        // Cell 15 on a road of 60 ids gives 0.25. The maximum keeps the mark after the foremost
        // monster has died.
        wave.furthest = std::max(wave.furthest, static_cast<float>(monster->RoadId) / roadLength);
    }
    wave.largestCrowd = std::max(wave.largestCrowd, crowd);
}

// One that has reached the crystal is switched off; one that was killed lies there for a moment.
void BattleRecorder::OnMonsterGone(RoleEntity& monster) {
    if (monster.Object().IsActiveInTree()) ++m_record.kills;
    const Vec3 place = monster.Position();
    m_history += Fmt("{} {} {} {};", Time::SinceSceneLoad(), place.x, place.z, monster.CurrentHealth());
}

void BattleRecorder::TakeStock(WaveRecord& wave) {
    wave.crystalLife = PlayerBase::Instance().CurrentHealth();
    wave.skills = static_cast<int>(AbilityManager::Instance().activedAbilities.size());
    wave.heroLevels = 0;
    for (const auto& [hero, tile] : BuildingManager::Instance().BuildingDic()) wave.heroLevels += tile->Level();
}

}  // namespace Playtest
