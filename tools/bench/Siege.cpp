/*
 * Sets up a battle under constant load and keeps its crowd at a fixed size. The constructor opens
 * the battle, stops the spawner's own routines, raises the heroes, scatters the monsters along the
 * road and runs the warm-up frames. From then on the dead event and Step work as a pair: the event
 * only counts what has gone, and the next Step spawns that many before it runs its frame.
 */
#include "bench/Siege.h"

#include <array>

#include "corvane/pages/UIController.h"
#include "engine/core/Random.h"
#include "engine/services/Files.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "playtest/PreparedSave.h"

using namespace Engine;

namespace {

/// One with slopes and without a fork.
constexpr int MapId = 5;
/// Between them: volleys, blasts, frost and burns.
constexpr std::array Heroes{RoleType::Archer, RoleType::Explosive, RoleType::Ice, RoleType::Fire};
/// Enough that the crowd fills the road, and little enough that much of it dies there.
constexpr float HealthFactor = 400;
constexpr int WarmUpFrames = 300;

// Dereferences what the area manager holds, so a battle must be open before the first call.
EnemySpawnPoint& Spawner() { return *AreaManager::Instance().EnemySpawnPoint(); }

/// Every kind but the bosses, one to a batch.
std::vector<Enemy_Entity> CommonMonsters() {
    // A copy, so that dropping the bosses and changing the batch size leaves the game's table as
    // it is.
    std::vector<Enemy_Entity> rows = Tables::Current().enemy.Data;
    std::erase_if(rows, [](const Enemy_Entity& row) {
        return LevelManager::Instance().EnemyPrefabDic.At(row.model).Prototype().Get<RoleEntity>()->isBoss;
    });
    for (Enemy_Entity& row : rows) row.count = 1;
    return rows;
}

void GiveAllSkills(const BuildingEntity& tile) {
    for (const Skill_Entity& row : Tables::Current().skill.Data) {
        // The hero that a skill belongs to is known only from the ability itself, so one is
        // created for each row before the check. All units of the tile then get the same one.
        const Ref<AbilityData> skill = AbilityManager::Instance().CreateAbility(row.skill_script);
        if (skill->CharacterType() != RoleType::None && skill->CharacterType() != tile.RoleType()) continue;
        for (const Ref<RoleEntity>& unit : tile.RoleEntites()) unit->AbilityManager()->AddAbility(skill, false);
    }
}

Vec3 AnywhereOnTheRoad() {
    const auto& ids = RoadManager::Instance().roadIDCells;
    const auto& cells = ids.At(Random::Range(1, ids.Count()));  // On a fork, one on each branch.
    // The index stays below the number of cells: two cells give branch 0 or 1.
    const int branch = cells.size() > 1 ? Random::Range(0, static_cast<int>(cells.size())) : 0;
    const RoadEntity& cell = *cells.at(static_cast<std::size_t>(branch));
    return cell.Object().Position() + Vec3{Random::Range(-3.0F, 3.0F), 0, Random::Range(-3.0F, 3.0F)};
}

}  // namespace

Siege::Siege(int monsters) : m_session({.assetFolder = Files::ProgramFolder() / "assets"}) {
    // Changed in the table itself, and before the battle opens, so that monsters reaching the
    // crystal do not soon end the fight.
    for (Map_Entity& map : Tables::Current().map.Data) map.base_life = 1'000'000;
    Playtest::OpenBattle(m_session, {.map = MapId, .deck = {Heroes.begin(), Heroes.end()}});
    Spawner().StopAllRoutines();
    RaiseHeroes();

    m_kinds = CommonMonsters();
    // Bound before the first monster is spawned, so that the count of missing ones starts
    // complete.
    RoleEntity::OnDeadEvent().Add(Bind<&Siege::OnMonsterGone>(this));
    // Only the first crowd is moved onto the road; later replacements stay where the spawner puts
    // them.
    for (int i = 0; i < monsters; ++i) Spawn().Object().SetPosition(AnywhereOnTheRoad());
    for (int i = 0; i < WarmUpFrames; ++i) Step();
    // Drops the warm-up's results. m_missing is left alone, because the monsters lost in the last
    // warm-up frame are still to be replaced by the next Step.
    m_killed = m_arrived = 0;
}

void Siege::RaiseHeroes() {
    const auto advancement = Corvane::UIController::GetPage<View_RevelationSkillPage>();
    for (std::size_t i = 0; i < Heroes.size(); ++i) {
        BuildingEntity& tile = *BuildingManager::Instance().BuildingEntities.at(i);
        tile.SpwanNewHero(Heroes[i]);
        BuildingManager::Instance().RefreshDic();
        while (!tile.IsMaxLevel()) tile.LevelUp();
        // Gives the advancement page time to appear after the level-ups, so that it can be closed
        // before the next hero.
        m_session.Run(0.5F);
        if (advancement->IsPageDisplayed()) advancement->ClosePanel();
        // Comes after the level-ups, since it reaches only the units that the tile has at this
        // moment.
        GiveAllSkills(tile);
    }
}

RoleEntity& Siege::Spawn() {
    // Takes the kinds in turn: with three of them the indices run 0, 1, 2, 0. The list must not be
    // empty. Each row has a count of 1, so the last enemy is the new one.
    Spawner().SpawnBatch(m_kinds[m_spawned++ % m_kinds.size()], {.hp = HealthFactor});
    return *Spawner().enemies.back();
}

void Siege::OnMonsterGone(RoleEntity& monster) {
    if (monster.Life() == 0) return;  // A pool is putting a new one away.
    // A monster that goes with health left has reached the crystal; one without has been killed.
    ++(monster.CurrentHealth() > 0 ? m_arrived : m_killed);
    ++m_missing;
}

void Siege::Step() {
    for (; m_missing > 0; --m_missing) Spawn();
    m_session.Step();
}
