/*
 * Finds the camera position and aim that fit a map's land into the stage. The points to show are
 * gathered once, and then each round projects them, shifts the aim and rescales the distance. The
 * number of rounds is fixed, with no test for whether the result has settled.
 */
#include "content/maps/MapCamera.h"

#include <algorithm>

#include "engine/render/CameraView.h"
#include "game/battle/roads/RoadManager.h"

using namespace Engine;

namespace Content {
namespace {

constexpr Vec2 ReferenceScreen{1080, 1920};
/// Room above a cell for a hero on a platform, the portal or the crystal.
constexpr float Headroom = 11;
constexpr int Refinements = 12;

std::vector<Vec3> PointsToShow(const MapLayout& map) {
    using Kind = MapCell::Kind;
    constexpr float Half = RoadManager::RoadSize.x / 2;
    std::vector<Vec3> points;
    for (const MapCell& cell : map.Cells()) {
        if (cell.kind == Kind::Sea) continue;
        for (const Vec3 corner : {Vec3{-Half, 0, -Half}, Vec3{Half, 0, -Half}, Vec3{0, 0, Half}}) {
            points.push_back(cell.Centre() + corner);
        }
        if (cell.kind == Kind::Tile || cell.kind == Kind::Spawn || cell.kind == Kind::Crystal) {
            points.push_back(cell.Centre() + Axis::Up * Headroom);
        }
    }
    return points;
}

Bounds OnScreen(const CameraView& view, const std::vector<Vec3>& points) {
    // Starts from a real point, so that the origin cannot widen the bounds. `points` must not be
    // empty.
    const Vec3 first = view.WorldToScreen(points.front());
    Bounds bounds{first, first};
    for (const Vec3 point : points) bounds.Include(view.WorldToScreen(point));
    return bounds;
}

}  // namespace

// Perspective couples size and centring, so both are corrected in turn until they settle.
MapCamera MapCamera::Framing(const MapLayout& map) {
    const std::vector<Vec3> points = PointsToShow(map);
    CameraView view{.rotation = Rotation(), .fieldOfView = FieldOfView, .size = ReferenceScreen};
    Vec3 aim{};
    float distance = 400;
    for (int i = 0; i < Refinements; ++i) {
        view.position = aim - view.Forward() * distance;
        const Bounds shown = OnScreen(view, points);
        // Turns pixels into world units at the aim's distance, so `distance` must still be the one
        // used for this projection.
        const Vec2 offCentre =
            (Vec2(shown.Centre()) - Stage.Centre()) / ReferenceScreen * view.HalfExtent() * 2.0F * distance;
        aim += view.Right() * offCentre.x + view.Up() * offCentre.y;
        // The tighter direction decides: 530 x 540 pixels shown give max(0.5, 0.4), which halves
        // the distance.
        distance *= std::max(shown.Size().x / Stage.width, shown.Size().y / Stage.height);
    }
    return {aim - view.Forward() * distance, aim};
}

}  // namespace Content
