/*
 * Builds one road cell: an object with the trigger and the road entity, a child with the solid
 * walkable ground, and a hidden child with the range icons. Ground and icons take their tilt and
 * length from one surface pose, so they stay aligned on slopes. The entity is handed its icons and
 * the cues that show and hide them.
 */
#include "content/kit/Model.h"
#include "content/maps/MapPieces.h"
#include "content/maps/Outline.h"
#include "engine/animation/Cue.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "game/battle/roads/RoadEntity.h"
#include "game/battle/roads/RoadManager.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

constexpr Vec3 Size = RoadManager::RoadSize;

/// The cell's walking surface, with +z uphill and stretched to the slope's length.
Pose SurfaceOf(const MapCell& cell) {
    if (!cell.IsSlope()) return {};
    // Run and rise across one cell. With a size of (8, 6, 8) and uphill (1, 0) this is (8, 6, 0),
    // which is 10 long, so z is stretched by 10 / 8 = 1.25.
    const Vec3 climb = Vec3{cell.uphill.x, 1, cell.uphill.y} * Size;
    return {.rotation = LookRotation(climb), .scale = {1, 1, Length(climb) / Size.z}};
}

Shapes Plate(float halfWidth, float y, Colour colour) {
    // The straight part keeps a half width of 2.6 at any size, so stacked plates share their
    // corner centres and the border is even: half widths 4.5 and 4 give radii 1.9 and 1.4. A half
    // width must exceed 2.6 to be rounded.
    const float radius = halfWidth - 2.6F;
    return Prism{.at = {0, y, 0},
                 .size = {1, 1, 0.02F},
                 .turn = {90, 0, 0},
                 .colour = colour,
                 .outline = RoundedRectangle({}, Vec2(halfWidth), {radius, radius, radius, radius})};
}

Shapes RangeIcon(Colour colour, const Shapes& sign) {
    // The layers lie 0.04 apart in height, so that none coincides with the one below.
    return Glowing({Plate(4.5F, 0.02F, Palette::White), Plate(4, 0.06F, colour), Placed({.at = {0, 0.1F, 0}}, sign)});
}

// The game stands still while a hero is dragged, so both cues run in real time.
void AddRangeIcons(RoadEntity& road, const Pose& surface) {
    SceneObject& node = road.Object().AddChild("RangeIcons");
    node.SetLocalPose(surface);
    node.SetActive(false);
    road.attckIconNode = node;

    const Shapes sight = {Disc{.size = 4, .colour = Palette::White, .hole = 0.72F},
                          Disc{.size = 1.3F, .colour = Palette::White}};
    const Shapes star =
        Prism{.size = {4.6F, 4.6F, 0.02F}, .turn = {90, 0, 0}, .colour = Palette::White, .outline = StarOutline()};
    road.NormalAttackIcon = AddLimb(node, "Normal", {}, RangeIcon(Rgb(0x27CDB4), sight));
    road.ExtraAttackIcon = AddLimb(node, "Extra", {}, RangeIcon(Rgb(0xFFAE2E), star));

    // The cues sit on the road's object, because the icon node itself starts inactive.
    const auto cue = [&road](std::vector<Track> tracks) -> Cue& {
        Cue& added = road.Object().Add<Cue>();
        added.tracks = std::move(tracks);
        added.realTime = true;
        return added;
    };
    road.Cue_AttackIconShow = cue({Track::Show(node), Track::Scale(node, Ramp(0.5F, 1, 0.18F, Easing::Overshoot))});
    road.Cue_AttackIconHide = cue({Track::Show(node, 0, 0.1F), Track::Scale(node, Ramp(1, 0.4F, 0.12F, Easing::In))});
}

}  // namespace

void AddRoadCell(SceneObject& parent, const MapCell& cell) {
    SceneObject& object = parent.AddChild(Fmt("Road {}{}", cell.roadId, cell.area == 5 ? "b" : ""));
    object.SetLocalPosition(cell.Centre());
    object.SetLayer(TagLayer::layer_EnemyDetector());
    object.SetTag(std::string(cell.IsSlope() ? TagLayer::tag_Slope : TagLayer::tag_Plane));

    auto& trigger = object.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = RoadManager::AttackRangeSize;
    // A slope passes through the cell's centre at half its climb. Its foot is therefore Size.y / 2
    // lower, and the trigger drops by as much.
    trigger.centre.y = RoadManager::AttackRangeCenterY - (cell.IsSlope() ? Size.y / 2 : 0);

    const Pose surface = SurfaceOf(cell);
    SceneObject& ground = object.AddChild("Ground");
    ground.SetLocalRotation(surface.rotation);
    ground.SetLayer(TagLayer::layer_Ground());
    auto& solid = ground.Add<BoxCollider>();
    // The stretch goes into the box's size, since the ground object takes just the rotation of the
    // pose.
    solid.size = Size * surface.scale;
    // Puts the upper face through the object's origin, which is also the pivot of the tilt.
    solid.centre.y = -Size.y / 2;
    ground.Add<Walkable>().area = cell.area;

    auto& road = object.Add<RoadEntity>();
    road.roadID = cell.roadId;
    AddRangeIcons(road, surface);
}

}  // namespace Content
