#include "content/kit/Model.h"
#include "content/maps/MapPieces.h"
#include "content/sounds/SoundBank.h"
#include "engine/animation/Cue.h"
#include "engine/physics/Collider.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingClickHandler.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

/// The ground on which heroes stand, as high as the tile floats above its platform.
Shapes Pad(Colour colour, const Shapes& trim = {}) {
    const Colour inlay = Palette::Lighter(colour, 0.45F);
    return {Box{.at = {0, 0.45F, 0}, .size = {7.7F, 1, 7.7F}, .colour = colour, .bevel = 0.3F},
            Disc{.at = {0, 0.98F, 0}, .size = 5.8F, .colour = inlay, .sides = 20, .hole = 0.84F},
            Box{.at = {0, 0.96F, 0}, .size = {2.6F, 0.04F, 0.7F}, .colour = inlay},
            Box{.at = {0, 0.96F, 0}, .size = {0.7F, 0.04F, 2.6F}, .colour = inlay}, trim};
}

Shapes Studs(Colour colour, float size) {
    return Around(4,
                  Gem{.at = {3.8F, 0.9F, 3.8F}, .size = {size, size * 1.3F, size}, .colour = colour, .waist = 0.35F});
}

void AddGrounds(SceneObject& platform) {
    SceneObject& group = platform.AddChild("Group");
    AddLimb(group, "Level 1", {}, Pad(Rgb(0x6FA8DC)));
    AddLimb(group, "Level 2", {}, Pad(Rgb(0xA872F0), Studs(Palette::Silver, 1.3F))).SetActive(false);
    // The heroes of this level wear gold themselves, and need something dark to stand out against.
    const Box carpet{.at = {0, 1, 0}, .size = {6.2F, 0.06F, 6.2F}, .colour = Palette::Plum};
    AddLimb(group, "Level 3", {}, Pad(Rgb(0xFFB52E), {carpet, Studs(Palette::Red, 1.7F)})).SetActive(false);
}

/// One unit at level 1, two at level 2 and three at level 3; the first always stands in front.
SceneObject& AddLevelGroups(SceneObject& tile) {
    const std::vector<std::vector<Vec3>> levels{
        {{0, 0, 0}}, {{-2.1F, 0, -0.8F}, {2.1F, 0, 0.8F}}, {{0, 0, -2.2F}, {-2.4F, 0, 1.8F}, {2.4F, 0, 1.8F}}};
    SceneObject& node = tile.AddChild("LevelNode");
    for (const std::vector<Vec3>& points : levels) {
        const int level = node.ChildCount() + 1;
        SceneObject& group = node.AddChild(Fmt("Level {}", level));
        for (const Vec3 point : points) group.AddChild(Fmt("Lv{}", level)).SetLocalPosition(point);
    }
    return node;
}

Cue& AddSound(SceneObject& object, const AudioClip& clip) {
    auto& cue = object.Add<Cue>();
    cue.sounds = {{clip}};
    cue.realTime = true;
    return cue;
}

void AddTile(SceneObject& platform) {
    SceneObject& object = platform.AddChild("Tile");
    object.SetLocalPosition(BuildingEntity::AbovePlatform);
    object.SetLayer(TagLayer::layer_Interactable());
    // The finger finds the tower and the heroes' bodies; any higher, and it would cover the tile behind.
    auto& touchBox = object.Add<BoxCollider>();
    touchBox.size = {9.6F, 8, 9.6F};
    touchBox.centre.y = -1.5F;

    auto& tile = object.Add<BuildingEntity>();
    tile.LevelNode = AddLevelGroups(object);
    tile.playersRoot = object.AddChild("Players");
    object.Add<AttackRangePreviewer>();
    auto& handler = object.Add<BuildingClickHandler>();
    handler.m_CueSound_Pickup = AddSound(object, SoundBank::PickUp);
    handler.m_CueSound_Setdown = AddSound(object, SoundBank::SetDown);
}

}  // namespace

void AddPlatform(SceneObject& parent, const MapCell& cell) {
    constexpr float Height = RoadManager::RoadSize.y;
    SceneObject& platform = parent.AddChild(Fmt("Platform {}", parent.ChildCount() + 1));
    platform.SetLocalPosition(cell.Centre() + Axis::Up * Height);
    auto& solid = platform.Add<BoxCollider>();
    solid.size = {9, Height + BuildingEntity::AbovePlatform.y, 9};
    solid.centre.y = solid.size.y / 2 - Height;
    AddGrounds(platform);
    AddTile(platform);
}

}  // namespace Content
