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
    /// A road that forks after id 2 and meets again at id 7, so that ids 3 to 6 are each on both branches. Tile 0
    /// stands beside id 4 of the branch towards -x, tile 2 beside id 4 of the one towards +x, and tile 1 between
    /// them, beside both and beside id 2.
    static constexpr std::string_view Fork = R"(theme Meadow
        ~~ ~~ S0 ~~ ~~
        ~~ #0 #0 #0 ~~
        T1 #0 T1 #0 T1
        ~~ #0 ~~ #0 ~~
        ~~ #0 #0 #0 ~~
        ~~ ~~ C0 ~~ ~~)";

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
    /// On a fork, the cell of that id on the branch towards -x (`side` -1) or towards +x (`side` 1).
    static RoadEntity& Road(int id, int side);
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
