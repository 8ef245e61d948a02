/*
 * Loads each campaign map by itself and tests it with the engine's navigation, physics and camera.
 * The fixture bakes the walkable surface and sets up the road manager, which the tests rely on.
 * Walkers then go from the spawn area to the base and note the cells under them, the range preview
 * lists the cells a ball would roll over, and a camera placed by the map's own settings checks
 * what is on stage and what a touch hits.
 */
#include <algorithm>

#include "content/maps/MapCamera.h"
#include "content/maps/Maps.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/props/Map_Camera_Fetcher.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "orra/common/TagLayer.h"
#include "support/EngineTest.h"

using namespace Content;
using namespace Engine;

namespace {

/// Each of the game's maps on its own, without a battle.
class MapsTest : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    MapsTest() {
        Maps::Load(Application::Current().assetFolder / "maps");
        // The parameter is the map's number from 1, so map 1 is template 0.
        map = Maps::Templates().at(GetParam() - 1).Instantiate();
        // The scene has no camera controller for it.
        map->Get<Map_Camera_Fetcher>()->SetEnabled(false);
        // The surface can only be baked once the map stands in the scene, and it has to be there
        // before a walker asks for a path.
        map->Get<NavSurface>()->Bake();
        RoadManager::Instance().Init();
    }

    struct Walk {
        std::vector<int> ids;    ///< Of the cells passed over, in order.
        std::vector<int> areas;  ///< Of the same.
        Vec3 end{};
    };

    Walk WalkFrom(Vec3 start, AreaMask mask) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetPosition(start);
        auto& agent = walker.Add<NavAgent>();
        agent.speed = 30;
        agent.areaMask = mask;
        // The destination comes last, so that the path is sought from the right place and with the
        // mask already set.
        agent.SetDestination(PlayerBase::Instance().Object().Position());

        Walk walk;
        RunUntil([&] {
            // The ray starts 1 above the walker and is 1.2 long, so it finds ground down to 0.2
            // below the walker's position. A walker that floats higher has no ground.
            const Ray down{walker.Position() + Axis::Up, Axis::Down};
            const auto ground = Physics::Raycast(down, 1.2F, Layers::Mask(TagLayer::layer_Ground()));
            const int id = ground ? ground->collider->Object().GetInParents<RoadEntity>()->roadID : -1;
            // A cell is noted only when the id changes, so crossing one over many steps gives a
            // single entry, while coming back to it gives another. A gap in the ground is noted as
            // -1 and spoils the comparison with the expected ids.
            if (walk.ids.empty() || walk.ids.back() != id) {
                walk.ids.push_back(id);
                walk.areas.push_back(ground ? ground->collider->Object().Get<Walkable>()->area : -1);
            }
            return agent.RemainingDistance() == 0;
        });
        walk.end = walker.Position();
        return walk;
    }

    ObjectRef map;
};

TEST_P(MapsTest, MonstersOfBothMasksPassEveryIdOnTheirOwnBranch) {
    std::vector<int> everyId = RoadManager::Instance().roadIDDict.Keys();
    // Sorted ids are the order of a walk that passes each id once and never turns back.
    std::ranges::sort(everyId);
    const BoxCollider& spawnArea = *map->GetInChildren<EnemySpawnPoint>()->spawnArea;

    // Each mask is paired with the area of the branch that it must keep off: 5 for the first mask
    // and 4 for the second.
    for (const auto& [mask, otherBranch] :
         {std::pair(RoleEntity::FirstBranchMask, 5), {RoleEntity::SecondBranchMask, 4}}) {
        for (const float lane : {-0.5F, 0.0F, 0.5F}) {
            // The same share of the size is taken along x and z, so the walks start at one corner
            // of the spawn area, at its centre and at the opposite corner.
            const Vec3 corner = spawnArea.size * Vec3{lane, 0, lane};
            const Walk walk = WalkFrom(spawnArea.Object().Position() + corner, mask);
            EXPECT_EQ(walk.ids, everyId) << "mask " << mask << ", lane " << lane;
            EXPECT_EQ(std::ranges::count(walk.areas, otherBranch), 0);
            EXPECT_TRUE(Near(walk.end, PlayerBase::Instance().Object().Position(), 0.5F));
        }
    }
}

// From every tile, as far as the road goes.
TEST_P(MapsTest, EveryBallRollsCellByNeighbouringCellAndKeepsToTheBranchOfAFork) {
    auto& range = SceneObject::Create("Range").Add<AttackRangePreviewer>();
    for (const auto& tile : map->GetAllInChildren<BuildingEntity>()) {
        // A range of 100 is meant to outreach the road, so that the road and not the range ends
        // each roll.
        range.ShowPreview(tile->Platform(), RoleType::RollBall, 100, false);
        const Vec3i place = RoadManager::GetRoadCellPos(tile->Platform().Position());
        for (const auto& [direction, cells] : range.RollBallAttackCells) {
            // The second component holds the cell's z. The roll starts from the tile's own cell,
            // so the first road cell has to be next to the tile.
            Vec2i column{place.x, place.z};
            int branch = 0;
            for (const ObjectRef& cell : cells) {
                const Vec3i next = cell->Get<RoadEntity>()->RoadCellPos;
                // The distances along both axes add up to 1 only for cells that share an edge.
                // From (2, 3), a step to (3, 3) passes, while (3, 4) gives 2 and fails.
                EXPECT_EQ(std::abs(next.x - column.x) + std::abs(next.z - column.y), 1) << cell->Name();
                column = {next.x, next.z};
                const int area = cell->GetInChildren<Walkable>()->area;
                // Area 0 belongs to both branches. Going from 0 to 5 and back to 0 is fine, but
                // stepping straight from 5 to 4 is not.
                EXPECT_TRUE(area == 0 || branch == 0 || area == branch) << cell->Name();
                branch = area;
            }
        }
    }
}

TEST_P(MapsTest, EveryTileAndRoadIsOnStageAndEachTileAnswersItsOwnTouch) {
    Screen::Current().width = 1080;
    Screen::Current().height = 1920;
    // The fetcher was disabled by the fixture, but its fields still hold the camera settings that
    // the map asks for.
    const auto& view = *map->Get<Map_Camera_Fetcher>();
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.fieldOfView = view.cameraFov;
    camera.Object().SetPosition(view.cameraOffset);
    camera.Object().SetForward(view.cameraAim - view.cameraOffset);

    for (const auto& road : map->GetAllInChildren<RoadEntity>()) {
        const Vec3 point = camera.WorldToScreen(road->Object().Position());
        EXPECT_TRUE(MapCamera::Stage.Contains(point)) << road->Object().Name();
        EXPECT_LT(point.z, 900) << "out of the reach of a drag's ray";
    }
    for (const auto& tile : map->GetAllInChildren<BuildingEntity>()) {
        // Each tile is touched at its foot and 5 above it, where a neighbour drawn nearer to the
        // camera could catch the ray instead.
        for (const float height : {0.0F, 5.0F}) {
            const Vec2 point = camera.WorldToScreen(tile->Object().Position() + Axis::Up * height);
            EXPECT_TRUE(MapCamera::Stage.Contains(point));
            EXPECT_TRUE(Pointer::ObjectAt(point) == tile->Object()) << tile->Platform().Name() << " at " << height;
        }
    }
}

// The end of the range is not included, so these are maps 1 to 10. A map missing from the folder
// makes the lookup in the fixture throw.
INSTANTIATE_TEST_SUITE_P(Campaign, MapsTest, ::testing::Range(1, 11), ::testing::PrintToStringParamName());

}  // namespace
