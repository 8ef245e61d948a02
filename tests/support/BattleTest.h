#pragma once

#include <string_view>
#include <vector>

#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "support/GameTest.h"

/// A battle on a map of the test's own, with every guide finished and no wave in sight. Change the map, the
/// tables and the save first, then call `OpenGame`.
class BattleTest : public GameTest {
protected:
    /// The map unless another is chosen: a straight road that runs towards +x, with ids 1 to 9. Tile 0 is level
    /// with it beside id 5, tile 1 is high ground beside id 8, and tiles 2 and 3 lie across the road from those.
    static constexpr std::string_view StraightRoad = R"(theme Meadow
        ~~ ~~ ~~ ~~ T1 ~~ ~~ T2 ~~
        S0 #0 #0 #0 #0 #0 #0 #0 C0
        ~~ ~~ ~~ ~~ T1 ~~ ~~ T1 ~~)";

    struct MonsterSpec {
        float health = 10000;
        float speed = 0;  ///< It stands still unless it is given one.
        float silver = 0;
        bool isBoss = false;
    };

    explicit BattleTest(std::initializer_list<GuideType> dueGuides = {}, EBuildType buildType = EBuildType::APK);

    /// For every map of the campaign.
    void UseMap(std::string_view text);
    static Hero_Entity& Row(RoleType hero);

    // In the battle

    static View_GamePage& Hud() { return View_GamePage::Current(); }
    static EnemySpawnPoint& Spawner();
    /// By the place at which it began, in the reading order of the map.
    static BuildingEntity& Tile(int index);
    /// The first cell of that id.
    static RoadEntity& Road(int id);
    /// A point of the road, measured from the middle of a cell.
    static Engine::Vec3 OnRoad(int id, float dx = 0, float dz = 0);

    /// Puts a hero on a tile without a purchase, and returns its first unit once that stands.
    RoleEntity& PlaceHero(RoleType hero, int tile = 0);
    /// Raises a tile by one level, and closes the page that celebrates it.
    void Promote(BuildingEntity& tile);
    /// A monster from the pool, at that point and on its way to the crystal. It joins its road cell in the next
    /// physics step.
    static RoleEntity& AddMonster(Engine::Vec3 position, const MonsterSpec& spec);
    static RoleEntity& AddMonster(Engine::Vec3 position) { return AddMonster(position, MonsterSpec{}); }
    static float DamageOf(const RoleEntity& monster) { return monster.MaxHealth() - monster.CurrentHealth(); }
    /// Runs long enough for contacts to be made.
    void StepPhysics() { Run(0.05F); }
};
