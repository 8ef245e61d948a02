/*
 * Turns a parsed map and a theme's look into two fixed meshes, one for the land and its
 * surroundings, one for the open sea. For the land, four passes over the cells that are not sea
 * hand patches, walls, props and shadow bodies to one Diorama, which makes the mesh at the end.
 * The levels of neighbouring cells decide where cliffs stand and corners are rounded, and the road
 * numbers decide where arrows point. Random streams are seeded by a cell's place, so the order of
 * the draws is part of how a map looks.
 */
#include "content/maps/Island.h"

#include <algorithm>

#include "content/maps/Diorama.h"
#include "game/battle/roads/RoadManager.h"

using namespace Engine;

namespace Content {
namespace {

using Kind = MapCell::Kind;
using Palette::Darker;
using Palette::Lighter;

constexpr float CellSize = RoadManager::RoadSize.x;
constexpr float HalfCell = CellSize / 2;
constexpr float LevelHeight = RoadManager::RoadSize.y;
constexpr float CliffRounding = 2.6F;
constexpr float TurfThickness = 1.3F;

// The layers of the ground. All lie just under the walking surface, on which shadows and icons are drawn.
constexpr float TurfLift = -0.26F;
// The layers are 0.07 apart, which is more than Diorama::ShadowLift, so the shadows on one layer
// fit below the next.
constexpr float RoadEdgeLift = -0.19F;
constexpr float RoadLift = -0.12F;
constexpr float MarkLift = -0.05F;

Vec2 Middle(const MapCell& cell) { return Vec2(cell.place) * CellSize; }

/// The same on every visit, and the game's own draws are left alone.
RandomStream DiceFor(Vec2i place, const MapLayout& map) {
    // Place (1, 2) on a map of 48 cells gives 7919 + 209458 + 48 = 217425. A negative sum wraps
    // round in the unsigned cast, which is well defined and the same on each run.
    return RandomStream(static_cast<std::uint64_t>(place.x * 7919 + place.y * 104729) + map.Cells().size());
}

const Shapes& Any(const std::vector<Shapes>& choices, RandomStream& dice) {
    return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

Pose Scattered(Vec3 at, float size, RandomStream& dice) {
    const float turn = dice.Range(-50.0F, 50.0F);
    return {at, AngleAxis(turn, Axis::Up), Vec3(size * dice.Range(0.88F, 1.08F))};
}

// Braces are evaluated from left to right, so x is drawn before z.
Vec3 Jitter(float reach, RandomStream& dice) { return {dice.Range(-reach, reach), 0, dice.Range(-reach, reach)}; }

/// `radius` at each corner whose two sides are both open, and 0 at the others.
template <class IsOpen>
std::array<float, 4> OpenCorners(float radius, IsOpen isOpen) {
    std::array<float, 4> radii{};
    // Corner i lies between GridSides[i] and the side after it, and the last one wraps round to
    // the first side. With only +x and +z open the result is {radius, 0, 0, 0}.
    for (int i = 0; i < 4; ++i) radii[i] = isOpen(GridSides[i]) && isOpen(GridSides[(i + 1) % 4]) ? radius : 0;
    return radii;
}

/// A stone tower that is one level high. The ground for the hero's level lies on top of it.
Shapes Platform(Colour stone) {
    const Shapes blocks = {Box{.at = {-1.5F, 2.7F, 3.9F}, .size = {2.2F, 0.9F, 0.4F}, .colour = Lighter(stone, 0.25F)},
                           Box{.at = {1.3F, 1.6F, 3.9F}, .size = {2, 0.9F, 0.4F}, .colour = Darker(stone, 0.22F)}};
    return {Box{.at = {0, 0.4F, 0}, .size = {8.9F, 1.2F, 8.9F}, .colour = Darker(stone, 0.18F), .bevel = 0.35F},
            Shaded(Darker(stone, 0.2F), Box{.at = {0, 2.4F, 0}, .size = {7.9F, 4, 7.9F}, .colour = stone}),
            Placed({.turn = {0, 180, 0}}, blocks),
            Box{.at = {0, 4.65F, 0}, .size = {9.1F, 1.5F, 9.1F}, .colour = Lighter(stone, 0.35F), .bevel = 0.45F}};
}

Outline Ripple(Vec2 centre, float halfLength) {
    const Vec2 along{halfLength, 0};
    const Vec2 across{0, 0.42F};
    return {centre + along, centre + across, centre - along, centre - across};
}

class IslandBuilder {
public:
    IslandBuilder(const MapLayout& map, const ThemeLook& look) : m_map(map), m_look(look) {}

    // What is in front goes first, so that the depth test spares the pixels behind it.
    SharedMesh Build() {
        for (const auto step : {&IslandBuilder::AddProps, &IslandBuilder::AddRoad, &IslandBuilder::AddLand,
                                &IslandBuilder::AddShallows}) {
            for (const MapCell& cell : m_map.Cells()) {
                if (cell.kind != Kind::Sea) (this->*step)(cell);
            }
        }
        return m_diorama.Build();
    }

private:
    /// Whether the neighbour on that side leaves a cell's layer at `level` bare.
    bool IsCliff(const MapCell& cell, Vec2i side, int level) const { return m_map.At(cell.place + side).level < level; }

    // Land is a stack of layers, each rounded off where it juts out.
    void AddLand(const MapCell& cell) {
        bool isVisible = true;
        if (cell.IsSlope()) AddLayer(cell, {}, true);
        // Works down from the cell's own level to the shore. `layer` leaves `uphill` at zero, so
        // it is flat even where it carries a slope.
        for (MapCell layer{.place = cell.place, .level = cell.level}; layer.level >= 0; --layer.level) {
            const auto radii = OpenCorners(cell.IsSlope() ? 0 : CliffRounding, [&](Vec2i side) {
                // A slope counts with its lower end, so a road at level 1 sees the slope of level
                // 0 that climbs to it as a cliff. Joins keeps the corner square there.
                return IsCliff(cell, side, layer.level) && !m_map.Joins(cell, side);
            });
            AddLayer(layer, radii, isVisible && !cell.IsSlope());
            // A lower top shows only where the layer above is rounded. If a cell of level 2 has
            // neighbours of level 1 at +x and +z and of level 2 elsewhere, its radii are {2.6, 0,
            // 0, 0} and layer 1 gets a top. Layer 1 is then square, so layer 0 gets none.
            isVisible = radii != std::array<float, 4>{};
        }
    }

    void AddLayer(const MapCell& layer, std::array<float, 4> radii, bool hasTop) {
        const bool isLightSquare = (layer.place.x + layer.place.y) % 2 == 0;
        const Colour turf = Lerp(m_look.turf, m_look.highTurf, Clamp01(static_cast<float>(layer.level) / 2));
        const Diorama::Patch top{layer, RoundedRectangle(Middle(layer), Vec2(HalfCell), radii), TurfLift,
                                 Lighter(turf, isLightSquare ? 0.08F : 0)};
        if (hasTop) m_diorama.AddGround(top);

        std::vector<Vec3> body;
        // A slope's wedge stands on its own level, while a flat layer reaches one level down,
        // which for level 0 is the level of the sea.
        const float foot = static_cast<float>(layer.IsSlope() ? layer.level : layer.level - 1) * LevelHeight + TurfLift;
        for (std::size_t i = 0; i < top.outline.size(); ++i) {
            const Vec2 from = top.outline[i];
            const Vec2 to = top.outline[(i + 1) % top.outline.size()];
            body.insert(body.end(), {top.PointAt(from), Vec3{from.x, foot, from.y}});
            const bool isFullSide = std::abs(from.x - to.x) < 0.01F || std::abs(from.y - to.y) < 0.01F;
            // The outward normal as a grid step: an edge from (3, -3) to (3, 3) gives (6, 0) and
            // so (1, 0). It names a neighbour only on a full side, so isFullSide must be tested
            // before IsCliff.
            const Vec2i side{glm::round(Normalised(Vec2{to.y - from.y, from.x - to.x}))};
            if (layer.IsSlope() || !isFullSide || IsCliff(layer, side, layer.level)) {
                AddCliff(top.PointAt(from), top.PointAt(to), foot, layer.level == 0);
                if (hasTop && !layer.IsSlope()) AddBrink(layer, from, to);
            }
        }
        if (layer.level > 0 && !layer.IsSlope()) m_diorama.AddShadowOf(std::move(body));
    }

    /// A dark line along the top of a cliff, which shows a step even where the camera cannot see its face.
    void AddBrink(const MapCell& layer, Vec2 from, Vec2 to) {
        const Vec2 inwards = Normalised(Vec2{from.y - to.y, to.x - from.x}) * 0.5F;
        m_diorama.AddGround({layer, {from, to, to + inwards, from + inwards}, RoadEdgeLift, m_look.turfEdge});
    }

    /// A lip of turf over bare rock.
    void AddCliff(Vec3 left, Vec3 right, float foot, bool isShore) {
        const Vec3 lip = Axis::Down * TurfThickness;
        // Sets the lip 0.02 in front of the rock, or the two faces would share a plane and
        // flicker.
        const Vec3 out = Normalised(Cross(right - left, Axis::Down)) * 0.02F;
        // AddWall takes a single bottom height, so an edge that climbs gets no lip. On a flat
        // layer both heights come from the same sum and are exactly equal.
        if (left.y == right.y)
            m_diorama.AddWall(left + out, right + out, left.y + lip.y, m_look.turfEdge, m_look.turfEdge);
        const Colour low = isShore ? m_look.cliffFoot : Lerp(m_look.cliff, m_look.cliffFoot, 0.6F);
        m_diorama.AddWall(left, right, foot, m_look.cliff, low);
    }

    void AddRoad(const MapCell& cell) {
        if (!cell.IsRoad()) return;
        AddRoadMarks(cell);
        AddPaving(cell, 3.9F, RoadLift, cell.roadId % 2 == 0 ? m_look.road : Lerp(m_look.road, m_look.roadEdge, 0.12F));
        AddPaving(cell, 4.5F, RoadEdgeLift, m_look.roadEdge);
    }

    /// A middle piece, rounded on the outside of a bend, and an arm to each cell that it joins.
    void AddPaving(const MapCell& cell, float halfWidth, float lift, Colour colour) {
        // The radius is 2.3 for the paving and 2.9 for the edging, so both arcs share a centre and
        // the rim stays 0.6 wide round a bend.
        const auto radii = OpenCorners(halfWidth - 1.6F, [&](Vec2i side) { return !m_map.Joins(cell, side); });
        m_diorama.AddGround({cell, RoundedRectangle(Middle(cell), Vec2(halfWidth), radii), lift, colour});
        for (const Vec2i side : GridSides) {
            if (!m_map.Joins(cell, side)) continue;
            const float halfLength = (HalfCell - halfWidth) / 2;
            const Vec2 halfSize = side.x != 0 ? Vec2{halfLength, halfWidth} : Vec2{halfWidth, halfLength};
            const Vec2 centre = Middle(cell) + Vec2(side) * (halfWidth + halfLength);
            m_diorama.AddGround({cell, RoundedRectangle(centre, halfSize), lift, colour});
        }
    }

    /// Treads across a slope; elsewhere an arrow that shows the monsters' way.
    void AddRoadMarks(const MapCell& cell) {
        const Colour ink = Lerp(m_look.road, m_look.roadEdge, 0.55F);
        if (cell.IsSlope()) {
            const Vec2 halfSize = cell.uphill.x != 0 ? Vec2{0.35F, 3.9F} : Vec2{3.9F, 0.35F};
            for (const float along : {-4.0F, -2.0F, 0.0F, 2.0F, 4.0F}) {
                const Vec2 centre = Middle(cell) + Vec2(cell.uphill) * along;
                m_diorama.AddGround({cell, RoundedRectangle(centre, halfSize), MarkLift, m_look.roadEdge});
            }
            return;
        }
        // Exits compares road numbers, so these must be set by now. Spawn and crystal cells get no
        // arrow.
        const std::vector<Vec2i> exits = m_map.Exits(cell);
        for (const Vec2i exit : cell.kind == Kind::Road ? exits : std::vector<Vec2i>{}) {
            const Vec2 ahead{exit};
            const Vec2 tip = Middle(cell) + ahead * (exits.size() > 1 ? 3.0F : 1.1F);
            for (const Vec2 wing : {Vec2{ahead.y, -ahead.x}, Vec2{-ahead.y, ahead.x}}) {
                // With `ahead` (1, 0) and the tip at x = 1.1, the wings end at x = -0.3, 1.4 to
                // either side. A bar is 0.9 thick along the way, so the arrow runs from x = -1.2
                // to 1.1, nearly centred.
                const Vec2 end = tip + (wing - ahead) * 1.4F;
                m_diorama.AddGround(
                    {cell, ConvexHull({tip, end, end - ahead * 0.9F, tip - ahead * 0.9F}), MarkLift, ink});
            }
        }
    }

    void AddProps(const MapCell& cell) {
        RandomStream dice = DiceFor(cell.place, m_map);
        const Vec3 centre = cell.Centre() + Axis::Up * TurfLift;
        const auto scatter = [&](const std::vector<Shapes>& choices, Vec3 offset, float reach, float size) {
            // Place, model and turn are drawn in separate statements, which fixes their order; as
            // arguments of one call they could be drawn in any order.
            const Vec3 at = centre + offset + Jitter(reach, dice);
            const Shapes& prop = Any(choices, dice);
            m_diorama.AddProp(prop, Scattered(at, size, dice));
        };
        const float flip = dice.Value() < 0.5F ? 1 : -1;
        // Whatever is tall keeps to the near half of its cell if there is something to see behind it.
        const MapCell& behind = m_map.At(cell.place + Vec2i{0, 1});
        const bool hidesPlay = behind.IsRoad() || behind.kind == Kind::Tile;

        switch (cell.kind) {
            case Kind::Tile: m_diorama.AddProp(Platform(m_look.masonry), {.position = cell.Centre()}); break;
            case Kind::Trees:
                scatter(m_look.trees, {1.7F * flip, 0, hidesPlay ? -1.2F : 1.6F}, 0.4F, hidesPlay ? 0.95F : 1.25F);
                scatter(m_look.trees, {-2 * flip, 0, -2.1F}, 0.4F, 0.9F);
                scatter(m_look.tufts, {2.4F * flip, 0, -3.2F}, 0.5F, 1);
                break;
            case Kind::Rocks:
                scatter(m_look.rocks, {1.3F * flip, 0, 1}, 0.5F, 1.25F);
                scatter(m_look.rocks, {-2.1F * flip, 0, -2}, 0.4F, 0.7F);
                scatter(m_look.tufts, {2.4F * flip, 0, -2.8F}, 0.6F, 1);
                scatter(m_look.tufts, {-2.6F * flip, 0, 2.4F}, 0.6F, 1);
                break;
            case Kind::Open:
                for (const Vec2i side : GridSides) scatter(m_look.tufts, Vec3{side.x, 0, side.y} * 2.3F, 1.4F, 1);
                break;
            default: break;
        }
    }

    /// Bands of foam and shallow water along each side of a cell that meets the sea.
    void AddShallows(const MapCell& cell) {
        // At level 0 IsCliff is true for sea neighbours only, as land has no level below 0.
        if (std::ranges::none_of(GridSides, [&](Vec2i side) { return IsCliff(cell, side, 0); })) return;
        const Colour deep = Lerp(m_look.sea.top, m_look.sea.bottom, 0.5F);
        const std::array bands{std::pair(0.8F, m_look.foam), std::pair(2.6F, m_look.shallows),
                               std::pair(HalfCell + 0.1F, Lerp(deep, m_look.shallows, 0.45F))};
        float lift = 0;
        // The bands go from narrow to wide and each lies 0.05 lower, so a wider one shows only
        // beyond the one before.
        for (const auto& [width, colour] : bands) {
            const auto radii = OpenCorners(CliffRounding + width, [&](Vec2i side) { return IsCliff(cell, side, 0); });
            std::array<float, 4> softened{};
            // A corner that is not open gets the band's width as its radius: in the first band
            // {3.4, 0, 0, 0} becomes {3.4, 0.8, 0.8, 0.8}.
            std::ranges::transform(radii, softened.begin(), [least = width](float r) { return std::max(r, least); });
            const Outline outline = RoundedRectangle(Middle(cell), Vec2(HalfCell + width), softened);
            // A default MapCell is sea at level -1 without a slope, so its height is the same
            // everywhere and the lift counts from the sea's surface.
            m_diorama.AddWater({MapCell{}, outline, lift -= 0.05F, colour});
        }
    }

    const MapLayout& m_map;
    const ThemeLook& m_look;
    Diorama m_diorama;
};

}  // namespace

SharedMesh IslandMesh(const MapLayout& map, const ThemeLook& look) { return IslandBuilder(map, look).Build(); }

SharedMesh SeaMesh(const MapLayout& map, const ThemeLook& look) {
    constexpr Vec2i Reach{8, 10};  // In cells: as far as a tablet or a tall phone sees.
    const Colour ripple = Lerp(look.sea.top, look.foam, 0.35F);
    Diorama sea;
    for (int z = -Reach.y; z <= Reach.y; ++z) {
        for (int x = -Reach.x; x <= Reach.x; ++x) {
            // Beyond the map At gives a shared cell that does not know the place asked for, so the
            // loop makes its own.
            const MapCell water{.place = {x, z}};
            if (map.At(water.place).kind != Kind::Sea) continue;
            const bool isInshore = std::ranges::any_of(
                GridSides, [&](Vec2i side) { return map.At(water.place + side).kind != Kind::Sea; });
            RandomStream dice = DiceFor(water.place, map);
            const Vec3 at = water.Centre() + Jitter(isInshore ? 1 : 3, dice);
            // The second draw is made only if this one fails: in open water 9% of the cells get
            // flotsam and about 45% (0.91 x 0.5) get ripples.
            if (dice.Value() < (isInshore ? 0.2F : 0.09F)) {
                const Shapes& prop = Any(look.flotsam, dice);
                sea.AddProp(prop, Scattered(at - Axis::Up * 0.25F, 1, dice));
            } else if (!isInshore && dice.Value() < 0.5F) {
                const float length = dice.Range(1.8F, 3.2F);
                // A stroke packs an x offset, a z offset and a half length. A `length` of 2 gives
                // one ripple of half length 2 at the spot itself and one of half length 1 at (2,
                // -1.3) from it.
                for (const Vec3 stroke : {Vec3{0, 0, length}, Vec3{length, -1.3F, length / 2}}) {
                    sea.AddWater({water, Ripple({at.x + stroke.x, at.z + stroke.y}, stroke.z), -0.3F, ripple});
                }
            }
        }
    }
    return sea.Build();
}

}  // namespace Content
