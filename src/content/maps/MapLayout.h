#pragma once

// A map file gives a theme and then draws the map, its far row first:
//
//     // A comment.
//     theme Meadow
//     *1 S1 T2
//     ~~ ^0 T1
//     o0 #0 C0
//
// A cell is a sign and a level, from 0 at the shore to 4:
//
//     ~~  sea              #  road             T  a hero's tile; its level is that of its top, so T1 is
//     .   open land        S  spawn point         level with a road #0, and T2 is high ground above it
//     *   trees            C  crystal
//     o   rocks            ^ v < >  a slope from its level to the next; the arrow points uphill
//
// Roads join wherever they meet at one height. They must make a single way from S to C, which may fork into
// two branches of equal length. Tiles are numbered in reading order.

#include <array>
#include <string_view>
#include <vector>

#include "content/maps/MapTheme.h"
#include "engine/core/Math.h"

namespace Content {

/// Steps on the grid, as (x, z): each is a quarter turn from the one before.
inline constexpr std::array<Engine::Vec2i, 4> GridSides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

struct MapCell {
    enum class Kind { Sea, Open, Trees, Rocks, Tile, Road, Spawn, Crystal };

    Kind kind = Kind::Sea;
    Engine::Vec2i place{};   ///< (x, z), in cells from the middle of the map.
    int level = -1;          ///< Of its ground: a slope's lower end, the foot of a tile's platform, -1 for the sea.
    Engine::Vec2i uphill{};  ///< Zero unless it is a slope.
    int roadId = 0;          ///< From 1 at the spawn point.
    int area = 0;            ///< For navigation: 4 and 5 on the branches of a fork.

    bool IsRoad() const { return kind >= Kind::Road; }
    bool IsSlope() const { return uphill != Engine::Vec2i{}; }
    /// The height of its ground at a point (x, z) of the world.
    float HeightAt(Engine::Vec2 point) const;
    /// The middle of its ground, in the world.
    Engine::Vec3 Centre() const;
};

class MapLayout {
public:
    /// A fault is a `FatalError` of one line, which gives `file` and the row of the text.
    static MapLayout Parse(std::string_view text, std::string_view file);

    MapTheme Theme() const { return m_theme; }
    /// In reading order.
    const std::vector<MapCell>& Cells() const { return m_cells; }
    /// Beyond the map's edge there is sea.
    const MapCell& At(Engine::Vec2i place) const;
    /// Whether monsters can walk between a cell and its neighbour on that side.
    bool Joins(const MapCell& cell, Engine::Vec2i side) const;
    /// The sides on which a road cell leads on towards the crystal: two at a fork, none at the crystal.
    std::vector<Engine::Vec2i> Exits(const MapCell& cell) const;

private:
    friend class MapParser;

    MapTheme m_theme{};
    Engine::Vec2i m_size{};
    std::vector<MapCell> m_cells;
};

}  // namespace Content
