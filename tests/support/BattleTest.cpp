/*
 * Prepares a battle on a small map and gives tests short ways to reach into it. The constructor
 * settles guides and map before the game opens, while the accessors for tiles, roads and monsters
 * go through the managers of a running battle and need one. Placing and promoting run frames until
 * their effects have settled; adding a monster runs none.
 */
#include "support/BattleTest.h"

#include <algorithm>

#include "engine/core/Scenes.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/waves/AreaManager.h"

using namespace Engine;

namespace {

/// Enough for a purchase's trail to arrive and its units to take their places.
constexpr float ArrivalSeconds = 0.35F;

}  // namespace

BattleTest::BattleTest(std::initializer_list<GuideType> dueGuides, EBuildType buildType) : GameTest(buildType) {
    FinishGuidesExcept(dueGuides);
    UseMap(StraightRoad);
}

// The text replaces the model of the first map, and then every map is pointed at that model, so it
// does not matter which one the save leads to.
void BattleTest::UseMap(std::string_view text) {
    const std::string model = Tables::Current().map.Data.front().map_model;
    ReplaceMap(model, text);
    for (Map_Entity& map : Tables::Current().map.Data) map.map_model = model;
}

Hero_Entity& BattleTest::Row(RoleType hero) { return Tables::Current().hero.Data.at(static_cast<int>(hero) - 1); }

EnemySpawnPoint& BattleTest::Spawner() { return *AreaManager::Instance().EnemySpawnPoint(); }
BuildingEntity& BattleTest::Tile(int index) { return *BuildingManager::Instance().BuildingEntities.at(index); }
RoadEntity& BattleTest::Road(int id) { return *RoadManager::Instance().roadIDDict.At(id); }

RoadEntity& BattleTest::Road(int id, int side) {
    std::vector<Ref<RoadEntity>> cells = Scenes::FindAll<RoadEntity>();
    std::erase_if(cells, [id](const Ref<RoadEntity>& cell) { return cell->roadID != id; });
    // Multiplying by the side turns "furthest to that side" into a maximum: for cells at x = -2
    // and 2, side -1 gives 2 and -2, and the cell at -2 wins. The id must exist on the map, since
    // an empty range has no maximum.
    const auto x = [side](const Ref<RoadEntity>& cell) {
        return cell->Object().Position().x * static_cast<float>(side);
    };
    return *std::ranges::max(cells, {}, x);
}

Vec3 BattleTest::OnRoad(int id, float dx, float dz) { return Road(id).Object().Position() + Vec3{dx, 0, dz}; }

RoleEntity& BattleTest::PlaceHero(RoleType hero, int tile) {
    Tile(tile).SpwanNewHero(hero);
    BuildingManager::Instance().RefreshDic();
    Run(ArrivalSeconds);
    return *Tile(tile).RoleEntity();
}

void BattleTest::Promote(BuildingEntity& tile) {
    tile.LevelUp();
    Run(ArrivalSeconds);
    if (IsOpen<View_RevelationSkillPage>()) PageOf<View_RevelationSkillPage>().ClosePanel();
    Step();
}

RoleEntity& BattleTest::AddMonster(Vec3 position, const MonsterSpec& spec) {
    const Enemy_Entity& row =
        Tables::Current().enemy.Data.at((spec.isBoss ? SmallTables::Boss : SmallTables::Monster) - 1);
    // The spawner adds new monsters at the end of its list, so the last one is ours. It is moved
    // only after it has been spawned.
    Spawner().SpawnBatch(row, {.hp = spec.health, .speed = spec.speed, .coin = spec.silver});
    RoleEntity& monster = *Spawner().enemies.back();
    monster.Object().SetPosition(position);
    return monster;
}
