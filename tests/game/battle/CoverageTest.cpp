#include <algorithm>

#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadManager.h"
#include "game/weapons/heroes/WeaponBehavior_RollBall.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

/// Ids 1 to 9 run downhill from level 2 to level 0; 3 and 5 are the slopes. Tile 0 is level with the top, tile 1
/// with the middle, and tiles 2 and 3 with the bottom.
constexpr std::string_view Hillside = R"(theme Meadow
    ~~ ~~ ~~ T3 ~~ T2 T1 ~~ ~~
    S2 #2 <1 #1 <0 #0 #0 #0 C0
    ~~ ~~ ~~ T1 ~~ ~~ ~~ ~~ ~~)";

/// Ids 1 to 10 on level ground, round three sides of the one tile.
constexpr std::string_view Hairpin = R"(theme Meadow
    S0 #0 #0 #0 ~~
    ~~ ~~ T1 #0 ~~
    ~~ ~~ .0 #0 ~~
    C0 #0 #0 #0 ~~)";

/// A fork that climbs from level 1 to level 2, on a slope at id 5 towards -x and at id 4 towards +x. The one tile
/// is high ground beside the slope towards +x.
constexpr std::string_view ForkUphill = R"(theme Meadow
    ~~ ~~ S1 ~~ ~~
    ~~ #1 #1 #1 ~~
    ~~ #1 ~~ v1 T2
    ~~ v1 ~~ #2 ~~
    ~~ #2 #2 #2 ~~
    ~~ ~~ C2 ~~ ~~)";

class CoverageTest : public BattleTest {
protected:
    struct Case {
        RoleType hero;
        int tile;
        int range;
        const char* covered;  ///< The ids in order of preference; "+" marks a bonus.
    };

    /// With `showsBranch`, "<" and ">" mark the cells on a fork's branch towards -x and towards +x of the spawn.
    static std::string Covered(const AttackRangePreviewer& range, bool showsBranch = false) {
        std::string text;
        for (const auto& cell : range.RoadEntities()) {
            const bool isExtra = std::ranges::count(range.ExtraAttackCells, ObjectRef(cell->Object())) > 0;
            const float aside = cell->Object().Position().x - Road(1).Object().Position().x;
            const char* branch = !showsBranch || std::abs(aside) < 1 ? "" : aside < 0 ? "<" : ">";
            text += Fmt("{}{}{}{}", text.empty() ? "" : " ", cell->roadID, branch, isExtra ? "+" : "");
        }
        return text;
    }

    void Check(std::string_view map, std::initializer_list<Case> cases, bool showsBranch = false) {
        UseMap(map);
        OpenGame();
        for (const Case& each : cases) {
            AttackRangePreviewer& range = *Tile(each.tile).AttackRangePreviewer;
            range.ShowPreview(Tile(each.tile).Platform(), each.hero, each.range, false);
            EXPECT_EQ(Covered(range, showsBranch), each.covered) << EnumName(each.hero) << " on tile " << each.tile;
        }
    }
};

TEST_F(CoverageTest, EachHeroCoversItsOwnShape) {
    Check(Hairpin, {{RoleType::Archer, 0, 2, "8 6 5 4 3 2"},
                    {RoleType::Chain, 0, 1, "5 3"},
                    {RoleType::Explosive, 0, 1, "6 5 4 3 2"},
                    {RoleType::Ice, 0, 1, "6 5 4 3 2"},
                    {RoleType::Critical, 0, 2, "10 9 8 7 6 5 4 3 2 1"},
                    {RoleType::Throw, 0, 2, "10 9 8 7 1"},
                    {RoleType::Fire, 0, 2, "8 5 3"},
                    {RoleType::RollBall, 0, 2, "5 4 3 2"},
                    {RoleType::None, 0, 2, ""}});
}

TEST_F(CoverageTest, HeightChangesTheReachOfArrowsFlamesAndBalls) {
    Check(Hillside, {{RoleType::Archer, 0, 2, "6+ 5 4 3"},
                     {RoleType::Archer, 3, 2, "5 4"},
                     {RoleType::Archer, 3, 1, ""},  // The road beside it is a level higher.
                     {RoleType::Chain, 3, 1, "4"},
                     {RoleType::Fire, 0, 1, "4"},
                     {RoleType::RollBall, 3, 3, ""},
                     {RoleType::RollBall, 2, 3, "7 6 5 4+"},
                     {RoleType::RollBall, 0, 2, "4 3 2+"}});
}

// Both branches carry the same ids, so only the cells themselves tell a branch.
TEST_F(CoverageTest, ABallRollsDownTheBranchOfAForkThatItDropsOnto) {
    Check(Fork,
          {{RoleType::RollBall, 0, 3, "4< 3< 2"},
           {RoleType::RollBall, 2, 3, "4> 3> 2"},
           {RoleType::RollBall, 1, 3, "4> 4< 3> 3< 2 2 2 1"},
           {RoleType::Critical, 2, 1, "5> 4> 3>"}},
          true);
    // The other branch's cell of id 4 is flat, and a ball would not climb onto that from below.
    Check(ForkUphill, {{RoleType::RollBall, 0, 3, "4> 3> 2 1+"}}, true);
}

TEST_F(CoverageTest, TheBallsSlopeSkillTurnsEachSlopeIntoAFurtherCell) {
    UseMap(Hillside);
    Row(RoleType::RollBall).atk_cell = 3;
    OpenGame();
    const auto weapon = PlaceHero(RoleType::RollBall, 2).Weapon().As<Corvane::Larkspur::WeaponBehavior_RollBall>();
    weapon->SetSlopeRollCellCount(2);
    weapon->UpdateAtkCell();
    EXPECT_EQ(Covered(*Tile(2).AttackRangePreviewer), "7 6 5 4+ 3+ 2+ 1+");
}

TEST_F(CoverageTest, HalvesRoundToTheEvenCell) {
    EXPECT_EQ(RoadManager::GetRoadCellPos({25, 7.5F, 35}), Vec3i(2, 2, 4));
}

using RoadGridTest = EngineTest;

TEST_F(RoadGridTest, AColumnKeepsItsHighestCellAndEveryIdItsFirstCell) {
    SceneObject& grid = SceneObject::Create("Roads");
    const auto addCell = [&](const char* name, int id, Vec3 position) -> RoadEntity& {
        SceneObject& cell = grid.AddChild(name);
        cell.SetPosition(position);
        RoadEntity& road = cell.Add<RoadEntity>();
        road.roadID = id;
        return road;
    };
    RoadEntity& low = addCell("Low", 1, {0, 0, 0});
    RoadEntity& high = addCell("High", 2, {0, 5, 0});
    RoadEntity& under = addCell("Under", 3, {0, 0, 0});
    RoadEntity& beside = addCell("Beside", 2, {10, 0, 0});
    RoadEntity& twin = addCell("Twin", 4, {10, 0, 0});
    RoadManager& roads = grid.Add<RoadManager>();
    roads.Init();

    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"重复的路点：Twin 和 Beside "});
    EXPECT_EQ(roads.roadPosDict.Count(), 2);
    EXPECT_EQ(roads.TopCell({0, 0}), Ref(high));
    EXPECT_EQ(roads.TopCell({1, 0}), Ref(beside));
    EXPECT_EQ(roads.roadXZDict.At(Vec2i(0, 0)), 1);
    for (const auto& [id, cell] :
         std::initializer_list<std::pair<int, RoadEntity*>>{{1, &low}, {2, &high}, {3, &under}, {4, &twin}}) {
        EXPECT_EQ(roads.roadIDDict.At(id), Ref(*cell)) << id;
    }
}

class TargetingTest : public BattleTest {
protected:
    /// The hero covers ids 3 to 7, and its shots do no harm.
    TargetingTest() {
        Row(RoleType::Critical).atk1 = 0;
        OpenGame();
        PlaceHero(RoleType::Critical);
    }
};

TEST_F(TargetingTest, TargetsAreTheCoveredMonstersNearestTheCrystalFirstAndEachOnce) {
    AddMonster(OnRoad(2));
    const ObjectRef last = AddMonster(OnRoad(3)).Object();
    const ObjectRef second = AddMonster(OnRoad(7, -1)).Object();
    const ObjectRef straddling = AddMonster(OnRoad(5, 5)).Object();
    const ObjectRef first = AddMonster(OnRoad(7, 1)).Object();
    AddMonster(OnRoad(8));
    StepPhysics();
    EXPECT_EQ(Tile(0).GetTarget(), first);
    EXPECT_EQ(Tile(0).GetTargets(), (std::vector{first, second, straddling, last}));
}

TEST_F(TargetingTest, ACellWhoseMonstersAreAllInTheAirHidesTheCellsBehindIt) {
    const ObjectRef behind = AddMonster(OnRoad(4)).Object();
    RoleEntity& thrown = AddMonster(OnRoad(7));
    StepPhysics();
    thrown.Knockback({}, 0, 1, 0);
    EXPECT_FALSE(Tile(0).GetTarget());
    EXPECT_EQ(Tile(0).GetTargets(), std::vector{behind});
    thrown.OnDeath();
    EXPECT_EQ(Tile(0).GetTarget(), behind);
}

TEST_F(TargetingTest, ADirectionIsTheNearestAxisAndXWinsATie) {
    EXPECT_EQ(BuildingEntity::GetDirection({1, 0, 1}), Vec2i(1, 0));
    EXPECT_EQ(BuildingEntity::GetDirection({-1, 5, 1}), Vec2i(-1, 0));
    EXPECT_EQ(BuildingEntity::GetDirection({1, 0, -2}), Vec2i(0, -1));
    EXPECT_EQ(BuildingEntity::GetDirection({0, 3, 0}), Vec2i(1, 0));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"目标在同一位置"});
}

}  // namespace
