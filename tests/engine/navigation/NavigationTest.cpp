/*
 * Lets agents walk over small road maps and checks where they go, how far they think they have to
 * go, and how they move on the way. BuildRoads turns rows of text into tilted boxes and returns a
 * surface that the caller must still bake, Walker places an agent, and Trail runs frames until it
 * has arrived and returns its positions. Walkers go 10 units a second, the width of one cell, so
 * times and distances can be read off the maps.
 */
#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Both masks admit plain road, which is area 0; they differ in which of the areas 4 and 5 they
// open as well.
constexpr AreaMask ByArea4 = 1049;
constexpr AreaMask ByArea5 = 1065;

/// Cell (column, row) is centred on (10 * column, 10 * row). '.' is low road and 'H' road one level up;
/// '/' rises along +x and '\' falls; '4' and '5' are low road of those areas.
NavSurface& BuildRoads(const std::vector<std::string>& rows) {
    SceneObject& map = SceneObject::Create("Map");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char kind = rows[row][column];
            if (kind == ' ') continue;
            const float rise = kind == '/' ? 5.0F : (kind == '\\' ? -5.0F : 0.0F);
            SceneObject& cell = map.AddChild("Cell");
            // A slope's centre lies halfway up, at 2.5, so that its ends meet low road at 0 and
            // high road at 5.
            cell.SetPosition(Vec3(10 * column, kind == 'H' ? 5 : std::abs(rise) / 2, 10 * row));
            cell.SetRotation(FromToRotation(Axis::Right, {10, rise, 0}));
            auto& box = cell.Add<BoxCollider>();
            // The box hangs below its origin, so the middle of its top face is the cell's
            // position. A slope is hypot(10, 5), about 11.18, long to cover a full 10 on the
            // ground.
            box.centre = {0, -2.5F, 0};
            box.size = {std::hypot(10.0F, rise), 5, 10};
            cell.Add<Walkable>().area = kind == '4' || kind == '5' ? kind - '0' : 0;
        }
    }
    return map.Add<NavSurface>();
}

NavAgent& Walker(Vec3 position) {
    SceneObject& object = SceneObject::Create("Walker");
    // The position comes before the agent because an agent drops onto the road below it as soon as
    // it is enabled.
    object.SetPosition(position);
    auto& agent = object.Add<NavAgent>();
    agent.speed = 10;
    return agent;
}

::testing::AssertionResult IsOnTheRoad(Vec3 position) {
    // The ray starts 1 above the position and is 2 long, so it finds road up to 1 above or below;
    // the comparison then demands 0.15.
    const auto ground = Physics::Raycast({position + Axis::Up, Axis::Down}, 2);
    if (!ground) return ::testing::AssertionFailure() << "no road at " << position.x << ", " << position.z;
    return Near(position, ground->point, 0.15F);
}

class NavigationTest : public EngineTest {
protected:
    /// Walks the agent to the end of its path, and gives where it stood in each frame.
    std::vector<Vec3> Trail(NavAgent& agent) {
        std::vector<Vec3> trail;
        EXPECT_TRUE(RunUntil([&] {
            // The position is noted before the distance is asked for, so the last entry is where
            // the agent arrived.
            trail.push_back(agent.Object().Position());
            return agent.RemainingDistance() == 0;
        }));
        return trail;
    }
};

TEST_F(NavigationTest, WalksOverSlopesAtItsSpeedWithATrueRemainingDistance) {
    BuildRoads({"./H\\."}).Bake();
    NavAgent& agent = Walker({0, 0, 2});
    agent.SetDestination({40, 0, 2});
    // The flat part is half a cell at either end and the whole high one, 5 + 10 + 5 = 20; the
    // slopes count with their true length, not the 10 they cover on the ground.
    const float length = 20 + 2 * std::hypot(10.0F, 5.0F);
    EXPECT_NEAR(agent.RemainingDistance(), length, 0.1F);

    Run(2);
    EXPECT_NEAR(agent.RemainingDistance(), length - 20, 0.1F);
    EXPECT_TRUE(Near(agent.Object().Forward(), Axis::Right, 0.01F));
    for (const Vec3 point : Trail(agent)) ASSERT_TRUE(IsOnTheRoad(point));
    EXPECT_TRUE(Near(agent.Object().Position(), {40, 0, 2}, 0.1F));
}

TEST_F(NavigationTest, RoadsSideBySideAtDifferentHeightsDoNotConnect) {
    // The way from the low row to the high one is round by the left, and never onto the slope's side.
    BuildRoads({"....", "./HH"}).Bake();
    NavAgent& agent = Walker({30, 0, 0});
    agent.SetDestination({30, 5, 10});
    const std::vector<Vec3> trail = Trail(agent);
    for (const Vec3 point : trail) ASSERT_TRUE(IsOnTheRoad(point));
    // The leftmost column ends at x = 5, so a point below 3 proves that the agent went round by
    // it.
    EXPECT_TRUE(std::any_of(trail.begin(), trail.end(), [](Vec3 point) { return point.x < 3; }));
    EXPECT_TRUE(Near(trail.back(), {30, 5, 10}, 0.1F));

    BuildRoads({"..HH"}).Bake();
    NavAgent& cutOff = Walker({});
    cutOff.SetDestination({30, 5, 0});
    // Low road ends at x = 15, where the high road starts 5 higher with no slope between.
    EXPECT_TRUE(Near(Trail(cutOff).back(), {15, 0, 0}, 0.1F)) << "it gets as near as it can";
}

TEST_F(NavigationTest, TheMaskChoosesTheBranchEvenWhenSetAfterTheDestination) {
    BuildRoads({" 444 ", ".. ..", " 555 "}).Bake();
    for (const auto& [mask, branchZ] : {std::pair{ByArea4, 0.0F}, std::pair{ByArea5, 20.0F}}) {
        NavAgent& agent = Walker({0, 0, 10});
        agent.SetDestination({40, 0, 10});
        // The two branches mirror each other, so the distance must stay the same when the mask
        // changes. Halfway along the trail, x is 20 and z tells which branch was taken.
        const float eitherWay = agent.RemainingDistance();
        agent.areaMask = mask;
        EXPECT_NEAR(agent.RemainingDistance(), eitherWay, 0.1F);

        const std::vector<Vec3> trail = Trail(agent);
        EXPECT_TRUE(Near(trail[trail.size() / 2], {20, 0, branchZ}, 0.5F));
        EXPECT_TRUE(Near(trail.back(), {40, 0, 10}));
    }
}

TEST_F(NavigationTest, ACrowdKeepsItsSpreadRoundBendsAndTurnsSmoothly) {
    BuildRoads({"... ", "  . ", "... ", ".   ", "./HH"}).Bake();
    std::vector<std::vector<Vec3>> trails;
    for (const float lane : {-3.5F, 0.0F, 3.5F}) {
        NavAgent& agent = Walker({0, 0, lane});
        agent.Object().SetForward(Axis::Right);
        agent.SetDestination({30, 5, 40});
        auto& trail = trails.emplace_back();
        // The agents walk one after the other and share a destination, so the last 5 units, where
        // their lanes have to meet, are left out.
        while (agent.RemainingDistance() > 5) {
            const Vec3 faced = agent.Object().Forward();
            trail.push_back(agent.Object().Position());
            Step();
            const Vec3 step = agent.Object().Position() - trail.back();
            ASSERT_NEAR(Length(step), 10 * frameSeconds, 0.01F);
            ASSERT_LT(AngleBetween(faced, agent.Object().Forward()), 7);
            // The step is flattened first, since an agent faces level even on a slope.
            ASSERT_LT(AngleBetween(step * Vec3{1, 0, 1}, agent.Object().Forward()), 40);
            ASSERT_TRUE(IsOnTheRoad(trail.back()));
        }
    }
    // Whole trails are compared, not positions at the same moment: lanes that start 3.5 apart may
    // nowhere come within 3 of each other.
    for (const Vec3 middle : trails[1]) {
        for (const Vec3 side : trails[0]) ASSERT_GT(Distance(middle, side), 3);
        for (const Vec3 side : trails[2]) ASSERT_GT(Distance(middle, side), 3);
    }
}

TEST_F(NavigationTest, FindsItsWayRoundTheBendOfOneMeshCollider) {
    std::vector<MeshVertex> vertices;
    // An L with its inner corner at (20, 10). The straight line from start to goal passes (10,
    // 13), which is off the road.
    for (const Vec2 p : {Vec2{0, 0}, {0, 10}, {20, 10}, {20, 30}, {30, 30}, {30, 0}})
        vertices.push_back({{p.x, 0, p.y}});
    SceneObject& road = SceneObject::Create("Road");
    road.Add<MeshCollider>().mesh =
        std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5});
    road.Add<Walkable>();
    road.Add<NavSurface>().Bake();

    NavAgent& agent = Walker({2, 0, 5});
    agent.SetDestination({25, 0, 28});
    const std::vector<Vec3> trail = Trail(agent);
    for (const Vec3 point : trail) ASSERT_TRUE(IsOnTheRoad(point));
    EXPECT_TRUE(Near(trail.back(), {25, 0, 28}));
}

TEST_F(NavigationTest, EnablingDropsOntoTheRoadBelowButLeavesTheParkedAlone) {
    NavAgent& early = Walker({0, 1, 0});
    early.SetDestination({10, 0, 0});
    NavAgent& parked = Walker({500, 0, 0});
    parked.SetDestination({});
    Step();
    EXPECT_EQ(early.Object().Position(), (Vec3{0, 1, 0}));

    NavSurface& surface = BuildRoads({"..H"});
    surface.Bake();
    // High road begins at x = 15, just 2 away, while the low road is 5 below; dropping goes
    // straight down.
    EXPECT_TRUE(Near(Walker({13, 5, 0}).Object().Position(), {13, 0, 0})) << "not onto the nearer high road";
    EXPECT_TRUE(Near(Trail(early).back(), {10, 0, 0}));
    EXPECT_EQ(parked.Object().Position(), (Vec3{500, 0, 0}));
    EXPECT_TRUE(std::isinf(parked.RemainingDistance()));

    surface.Object().DestroyNow();
    EXPECT_FALSE(early.IsOnMesh());
}

TEST_F(NavigationTest, MovingTheObjectMovesTheAgentAndNeverStrandsIt) {
    BuildRoads({" 444 ", ".. ..", " 555 "}).Bake();
    NavAgent& agent = Walker({30, 0, 10});
    agent.areaMask = ByArea4;
    agent.SetDestination({40, 0, 10});

    // The throws end above the road, beside it, and on area 5, which the mask leaves out. The
    // agent comes down straight below, at the nearest edge (z = -5), or stays where it is, and
    // finds its way from there.
    for (const auto& [thrownTo, landing] :
         {std::pair<Vec3, Vec3>{{2, 4, 11}, {2, 0, 11}}, {{20, 0, -20}, {20, 0, -5}}, {{20, 0, 20}, {20, 0, 20}}}) {
        agent.Object().SetPosition(thrownTo);
        // No frame passes between the move and these reads, so asking must itself take account of
        // the new place. The distance before the throw was 10 or 0.
        EXPECT_GT(agent.RemainingDistance(), 20);
        EXPECT_TRUE(Near(agent.Object().Position(), landing));
        EXPECT_TRUE(Near(Trail(agent).back(), {40, 0, 10}));
    }
}

TEST_F(NavigationTest, StopsResumesAndStartsCleanWhenReused) {
    BuildRoads({"....."}).Bake();
    NavAgent& agent = Walker({});
    const auto walksTo = [&](float x) {
        Run(0.5F);
        return Near(agent.Object().Position(), {x, 0, 0}, 0.01F);
    };
    agent.Stop();
    agent.SetDestination({40, 0, 0});
    EXPECT_TRUE(walksTo(0));
    agent.Resume();
    EXPECT_TRUE(walksTo(5));

    agent.Stop();
    agent.SetEnabled(false);
    agent.Stop();
    // A destination given while disabled is dropped, or the agent would walk back to 0 once
    // enabled. Enabling also clears the stop: the next destination sets it going without Resume.
    agent.SetDestination({});
    agent.SetEnabled(true);
    EXPECT_TRUE(walksTo(5));
    agent.SetDestination({40, 0, 0});
    EXPECT_TRUE(walksTo(10));
}

TEST_F(NavigationTest, SamplingHonoursRadiusAndAreas) {
    EXPECT_FALSE(Navigation::SamplePosition({}, 3));
    BuildRoads({".4"}).Bake();
    // The nearest road point is (0, 0, 5), at sqrt(2 * 2 + 2 * 2) = 2.83 and so within 3. The next
    // sample is 2.5 off on both axes, which makes 3.54, too far although neither axis exceeds the
    // radius.
    EXPECT_TRUE(Near(Navigation::SamplePosition({0, 2, 7}, 3).value(), {0, 0, 5}));
    EXPECT_FALSE(Navigation::SamplePosition({0, 2.5F, 7.5F}, 3));
    // This point lies on area 4, which the mask excludes, so the answer is the edge of the plain
    // road 2 away. From x = 10 that edge is 5 away.
    EXPECT_TRUE(Near(Navigation::SamplePosition({7, 0, 0}, 3, ByArea5).value(), {5, 0, 0}));
    EXPECT_FALSE(Navigation::SamplePosition({10, 0, 0}, 3, ByArea5));
}

}  // namespace
