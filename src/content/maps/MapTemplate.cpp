/*
 * Turns a map layout into a template whose function fills a root object with the battlefield:
 * scenery, roads, platforms, crystals and spawners, then a trigger below the sea and the camera's
 * settings. The function holds its own layout, so each instantiation builds from the same data.
 * The parts take their places from cell centres and the sea level, so the root has to stand at the
 * origin. The menu's picture comes from a second template that wraps the first and hides its sea.
 */
#include "content/maps/MapTemplate.h"

#include "content/maps/Island.h"
#include "content/maps/MapCamera.h"
#include "content/maps/MapPieces.h"
#include "engine/animation/Cue.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/battle/GroundEntity.h"
#include "game/battle/props/Map_Camera_Fetcher.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingManager.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

using Kind = MapCell::Kind;

/// Wider than any map and than any screen shows of the sea.
constexpr float WorldWidth = 600;

// `top` is the middle of the upper face and the box hangs down from it: with a thickness of 20,
// its centre lies 10 below `top`.
BoxCollider& AddSlab(SceneObject& object, Vec3 top, float width, float thickness) {
    auto& box = object.Add<BoxCollider>();
    box.size = {width, thickness, width};
    box.centre = top + Axis::Down * (thickness / 2);
    return box;
}

// The colliders carry a dragged hero and its shadow. They stop neither bullets nor a monster that falls.
void AddScenery(SceneObject& root, const MapLayout& map) {
    const ThemeLook look = ThemeLook::Of(map.Theme());
    auto& lighting = root.Add<Lighting>();
    lighting.light = MapLight;
    lighting.backdrop = look.sea;

    SceneObject& island = root.AddChild("Island");
    island.Add<MeshRenderer>(IslandMesh(map, look)).scenery = true;
    AddSlab(island, Axis::Up * SeaLevel, WorldWidth, 1);
    for (const MapCell& cell : map.Cells()) {
        // Sea cells rest on the wide slab above, and road cells bring their own solid ground in
        // AddRoadCell.
        if (cell.kind == Kind::Sea || cell.IsRoad()) continue;
        // The slab reaches from the cell's top down to the sea's slab, which leaves no gap at the
        // island's sides.
        AddSlab(island, cell.Centre(), RoadManager::RoadSize.x, cell.Centre().y - SeaLevel);
    }

    SceneObject& sea = root.AddChild("Sea");
    sea.Add<MeshRenderer>(SeaMesh(map, look));
    auto& swell = sea.Add<Cue>();
    swell.tracks = {Track::Move(sea, Axis::Right, Swing(0.5F, 6))};
    // Real time keeps the swell moving while the game stands still.
    swell.loop = swell.realTime = swell.playOnEnable = true;
}

void AddCells(SceneObject& root, const MapLayout& map) {
    SceneObject& roads = root.AddChild("Roads");
    SceneObject& platforms = root.AddChild("Platforms");
    roads.Add<RoadManager>();
    platforms.Add<BuildingManager>();
    for (const MapCell& cell : map.Cells()) {
        if (cell.IsRoad()) AddRoadCell(roads, cell);
        if (cell.kind == Kind::Tile) AddPlatform(platforms, cell);
        if (cell.kind == Kind::Crystal) AddCrystal(root, cell);
        // The first exit becomes the heading, so the layout must give a spawn cell at least one.
        if (cell.kind == Kind::Spawn) AddSpawner(root, cell, map.Exits(cell).front());
    }
}

/// Thick enough that nothing falls through it between two physics steps.
void AddKillTrigger(SceneObject& root) {
    SceneObject& depths = root.AddChild("Depths");
    depths.SetLayer(TagLayer::layer_EnemyDetector());
    // Starts where the sea's slab ends: that one fills the first unit below sea level, this one
    // the next 20.
    AddSlab(depths, Axis::Up * (SeaLevel - 1), WorldWidth, 20).isTrigger = true;
    depths.Add<GroundEntity>();
}

void AddView(SceneObject& root, const MapLayout& map) {
    const MapCamera camera = MapCamera::Framing(map);
    auto& fetcher = root.Add<Map_Camera_Fetcher>();
    fetcher.enableFov = fetcher.enableOffset = fetcher.enableAim = true;
    fetcher.cameraFov = MapCamera::FieldOfView;
    fetcher.cameraOffset = camera.position;
    fetcher.cameraAim = camera.aim;

    // A purchase's trail sets out from behind the Buy button, low on the left of the screen.
    const float halfHeight = Distance(camera.position, camera.aim) * std::tan(Radians(MapCamera::FieldOfView / 2));
    // The offset is along the camera's own axes, in units of half the view's height at the aim
    // point, so it grows with the framing. With a half height of 20, the -0.72 becomes 14.4
    // downwards.
    const Vec3 button = MapCamera::Rotation() * Vec3{-0.13F, -0.72F, -0.6F} * halfHeight;
    root.AddChild("MapFxNode").AddChild("Buy").SetLocalPosition(camera.aim + button);
}

}  // namespace

Template MapTemplate(std::string name, MapLayout map) {
    return {std::move(name), [map = std::move(map)](SceneObject& root) {
                root.Add<NavSurface>();
                AddScenery(root, map);
                AddCells(root, map);
                AddKillTrigger(root);
                AddView(root, map);
            }};
}

Sprite MapPicture(const Template& map) {
    // The inner template is captured by value, so the picture does not hang on the caller's
    // reference. Find relies on the child name "Sea" that AddScenery gives.
    const Template island(map.Name(),
                          [map](SceneObject& root) { map.Instantiate(root).Find("Sea")->SetActive(false); });
    return {map.Name(), Picture{.subject = island, .size = {640, 560}, .turn = {40, 28, 0}, .light = MapLight}};
}

}  // namespace Content
