/*
 * Measures physics and navigation together under a crowd, and baking and path finding on their
 * own. The maps are roads of trigger cells over solid ground; walkers follow them to the end and
 * start over, while flyers cross them as moving triggers. Both kinds are recycled for as long as
 * the run lasts, so the load stays about the same from frame to frame. The layers have to be
 * defined before any object is made, and the road baked before a walker sets out.
 */
#include <benchmark/benchmark.h>

#include "content/Layers.h"
#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace {

constexpr int RoadsPerMap = 40;
// The number of maps is the crowd divided by this, so an argument below it would give no map, and
// `RunCrowd` takes remainders by that number.
constexpr int WalkersPerMap = 500;
// The cells of a map reach from -5 to 65, which leaves a gap of 15 before the next.
constexpr float MapSpacing = 80;

/// The centre of a cell of a road that snakes over 7 x 11 cells. Maps stand side by side.
Vec3 RoadCell(int map, int index) {
    // Eight cells make a run: seven across and one that leads on to the next row. Index 6 is at
    // column 6 of row 0, index 7 at column 6 of row 1, and index 8 starts the way back at column 6
    // of row 2.
    const int run = index / 8;
    const int along = std::min(index % 8, 6);
    const Vec3 cell(run % 2 == 0 ? along : 6 - along, 0, 2 * run + index % 8 / 7);
    return cell * 10.0F + Axis::Right * (MapSpacing * static_cast<float>(map));
}

// Stays at least 1 inside the edge of a cell 10 wide, which is the radius of a walker.
Vec3 SomewhereIn(Vec3 cell) { return cell + Vec3{Random::Range(-4.0F, 4.0F), 0, Random::Range(-4.0F, 4.0F)}; }

// Gives the contacts a callback with something to do, so that delivering them is part of the
// measured frame.
class Counter : public Component {
    void OnTriggerEnter(Collider& /*other*/) override { ++m_inside; }
    void OnTriggerExit(Collider& /*other*/) override { --m_inside; }

    int m_inside = 0;
};

/// Goes back to the start of the road, as through a pool, whenever it arrives.
class Walker : public Component {
public:
    Walker(NavAgent& agent, int map) : m_agent(agent), m_map(map) {}

    void SetOutFrom(int cell) {
        // Moved while inactive, as a pool would do it. The destination comes last, once the agent
        // is active in its new place.
        Object().SetActive(false);
        Object().SetPosition(SomewhereIn(RoadCell(m_map, cell)));
        Object().SetActive(true);
        m_agent->SetDestination(RoadCell(m_map, RoadsPerMap - 1));
    }

private:
    void OnUpdate() override {
        if (m_agent->RemainingDistance() < 1) SetOutFrom(0);
    }

    Ref<NavAgent> m_agent;
    int m_map;
};

/// Flies low across the map at a bullet's speed, and comes back through a pool every half second.
class Flyer : public Counter {
public:
    // A random first step spreads the relaunches out, where otherwise all flyers would turn round
    // in the same step.
    explicit Flyer(int map) : m_map(map), m_steps(Random::Range(0, StepsPerFlight)) { Launch(); }

private:
    static constexpr int StepsPerFlight = 25;

    void Launch() {
        m_start = SomewhereIn(RoadCell(m_map, Random::Range(0, RoadsPerMap))) + Axis::Up * 2.0F;
        // The way covered in one fixed step at a speed of 40, in a random level direction. With
        // steps of 0.02 seconds that is 0.8.
        m_stride = AngleAxis(Random::Range(0.0F, 360.0F), Axis::Up) * Axis::Forward * (40 * Time::FixedDelta);
    }

    void OnFixedUpdate() override {
        if (++m_steps == StepsPerFlight) {
            m_steps = 0;
            Launch();
            // Off and on again stands in for the pool. The count is back at 0 by now, so the line
            // after this block puts the flyer at its new start.
            Object().SetActive(false);
            Object().SetActive(true);
        }
        Object().SetPosition(m_start + m_stride * static_cast<float>(m_steps));
    }

    int m_map;
    int m_steps;
    Vec3 m_start{};
    Vec3 m_stride{};
};

SceneObject& OnLayer(SceneObject& object, std::string_view layer) {
    object.SetLayer(Layers::Find(layer));
    return object;
}

void AddRoadCell(SceneObject& root, Vec3 position) {
    SceneObject& cell = OnLayer(root.AddChild("Cell"), "EnemyDetector");
    cell.SetPosition(position);
    cell.Add<Counter>();
    auto& trigger = cell.Add<BoxCollider>();
    trigger.isTrigger = true;
    // The trigger reaches from the ground up to 5, which takes in walkers 3 high and flyers at a
    // height of 2.
    trigger.centre = {0, 2.5F, 0};
    trigger.size = {10, 5, 10};

    SceneObject& solid = OnLayer(cell.AddChild("Solid"), "Ground");
    // As high as the trigger but below it, so its top is the ground at 0. Cells are as wide as
    // their spacing, so neighbours meet without a gap.
    solid.SetLocalPosition({0, -2.5F, 0});
    solid.Add<BoxCollider>().size = trigger.size;
    solid.Add<Walkable>();
}

// The surface is returned unbaked, which leaves it to the caller whether baking is timed.
NavSurface& AddRoads(int maps) {
    SceneObject& root = SceneObject::Create("Maps");
    for (int i = 0; i < maps * RoadsPerMap; ++i) AddRoadCell(root, RoadCell(i / RoadsPerMap, i % RoadsPerMap));
    return root.Add<NavSurface>();
}

Walker& AddWalker(int map) {
    SceneObject& object = OnLayer(SceneObject::Create("Walker"), "Enemy");
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.centre = {0, 1.5F, 0};
    capsule.radius = 1;
    capsule.height = 3;
    auto& agent = object.Add<NavAgent>();
    agent.speed = Random::Range(4.0F, 8.0F);
    return object.Add<Walker>(agent, map);
}

void AddFlyer(int map) {
    SceneObject& object = OnLayer(SceneObject::Create("Flyer"), "Bullet");
    object.Add<SphereCollider>().isTrigger = true;
    object.Add<Flyer>(map);
}

/// One frame of that many walkers and half as many flying triggers, spread over `maps` roads.
void RunCrowd(benchmark::State& state, int maps) {
    Runtime runtime;
    Content::DefineLayers();
    AddRoads(maps).Bake();
    for (int i = 0; i < state.range(0); ++i) {
        AddWalker(i % maps).SetOutFrom(Random::Range(0, RoadsPerMap));
        // Halved first because only even numbers get here: with two maps, `i % maps` would put
        // every flyer on map 0, while 0, 2, 4 and 6 now go to maps 0, 1, 0 and 1.
        if (i % 2 == 0) AddFlyer(i / 2 % maps);
    }
    // A simulated second lets the crowd get going before anything is timed.
    for (int frame = 0; frame < 60; ++frame) runtime.Step(1.0F / 60);
    for ([[maybe_unused]] auto frame : state) runtime.Step(1.0F / 60);
}

/// On one road of 40 cells. The contacts themselves grow with the square of the crowd.
void CrowdOnOneRoad(benchmark::State& state) { RunCrowd(state, 1); }
BENCHMARK(CrowdOnOneRoad)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

/// With a road for every 500, so that everything grows in proportion.
void CrowdAtOneDensity(benchmark::State& state) { RunCrowd(state, static_cast<int>(state.range(0)) / WalkersPerMap); }
BENCHMARK(CrowdAtOneDensity)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BakeAMap(benchmark::State& state) {
    Runtime runtime;
    Content::DefineLayers();
    NavSurface& surface = AddRoads(1);
    for ([[maybe_unused]] auto bake : state) surface.Bake();
}
BENCHMARK(BakeAMap)->Unit(benchmark::kMillisecond);

void SpawnAndFindPath(benchmark::State& state) {
    Runtime runtime;
    Content::DefineLayers();
    AddRoads(1).Bake();
    Walker& walker = AddWalker(0);
    for ([[maybe_unused]] auto spawn : state) {
        // Sends the same walker from the first cell to the last each time. The step of no time
        // then runs a frame without letting it walk on.
        walker.SetOutFrom(0);
        runtime.Step(0);
    }
}
BENCHMARK(SpawnAndFindPath)->Unit(benchmark::kMicrosecond);

}  // namespace
