/*
 * Reads a map's text into a grid of cells and answers questions about that grid. The parser takes
 * the theme from the first filled line and a row of cells from each later one, then gives the
 * cells their places and numbers the roads outwards from the spawn point. A fault at any stage
 * throws and names the row of the text. Whether cells join rests on the level at which a road
 * meets each side, and the ways onward rest on the road numbers.
 */
#include "content/maps/MapLayout.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/battle/roads/RoadManager.h"

using namespace Engine;

namespace Content {
namespace {

using Kind = MapCell::Kind;

constexpr int LongestSide = 16;
constexpr int HighestLevel = 4;
constexpr std::array BranchAreas{4, 5};
// At returns references to this cell, so it needs static storage. Its `place` is (0, 0), whatever
// place was asked for.
constexpr MapCell OpenSea;

std::optional<MapCell> CellOf(std::string_view word) {
    if (word == "~~") return OpenSea;
    if (word.size() != 2 || word[1] < '0' || word[1] > '0' + HighestLevel) return std::nullopt;
    const int level = word[1] - '0';
    // The arrows stand in the order of GridSides, so `^` is found at 1 and climbs towards (0, 1).
    if (const auto arrow = std::string_view(">^<v").find(word[0]); arrow != std::string_view::npos) {
        return MapCell{.kind = Kind::Road, .level = level, .uphill = GridSides[arrow]};
    }
    switch (word[0]) {
        case '.': return MapCell{.kind = Kind::Open, .level = level};
        case '*': return MapCell{.kind = Kind::Trees, .level = level};
        case 'o': return MapCell{.kind = Kind::Rocks, .level = level};
        case '#': return MapCell{.kind = Kind::Road, .level = level};
        case 'S': return MapCell{.kind = Kind::Spawn, .level = level};
        case 'C': return MapCell{.kind = Kind::Crystal, .level = level};
        // The platform adds a level, so T1 stands on ground of level 0. T0 would need ground at
        // -1, the sea's level, and is refused.
        case 'T': return level > 0 ? std::optional(MapCell{.kind = Kind::Tile, .level = level - 1}) : std::nullopt;
        default: return std::nullopt;
    }
}

/// The level at which a road leaves its cell on one side; none on the flanks of a slope.
std::optional<int> EdgeLevel(const MapCell& cell, Vec2i side) {
    if (!cell.IsRoad()) return std::nullopt;
    if (!cell.IsSlope() || side == -cell.uphill) return cell.level;
    return side == cell.uphill ? std::optional(cell.level + 1) : std::nullopt;
}

std::vector<std::string> WordsOf(std::string_view line) {
    // Without a comment `find` gives npos and the whole line is kept. Reading with `>>` also drops
    // the carriage return of a Windows line end.
    std::istringstream stream{std::string(line.substr(0, line.find("//")))};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

class MapParser {
public:
    explicit MapParser(std::string_view file) : m_file(file) {}

    MapLayout Parse(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        for (const std::string_view line : Split(text, '\n')) {
            // Blank lines and comments count too, so that faults name the true row of the text.
            ++m_line;
            const std::vector<std::string> words = WordsOf(line);
            if (words.empty()) continue;
            // `exchange` returns the old value, so only the first filled line goes to ReadTheme.
            if (std::exchange(m_hasTheme, true)) {
                ReadRow(words);
            } else {
                ReadTheme(words);
            }
        }
        if (m_rowLines.empty()) Fail(m_line, "the map has no cells");
        m_line = m_rowLines.back();

        // Places come first, because Joins and At look cells up by place. The numbering must then
        // precede CheckRoads, which reads it.
        PlaceCells();
        if (std::ranges::count(m_map.m_cells, Kind::Tile, &MapCell::kind) == 0) Fail(m_line, "the map has no tile");
        TheOnly(Kind::Crystal, "crystal");
        NumberRoads(TheOnly(Kind::Spawn, "spawn point"));
        CheckRoads();
        return std::move(m_map);
    }

private:
    [[noreturn]] void Fail(int line, std::string_view problem) const {
        throw FatalError(Fmt("{}, row {}: {}", m_file, line, problem));
    }

    [[noreturn]] void FailAt(std::ptrdiff_t index, std::string_view problem) const {
        const int width = m_map.m_size.x;
        Fail(m_rowLines[index / width], Fmt("cell {} {}", index % width + 1, problem));
    }

    // Works only for a reference into m_cells, not for a copy or for OpenSea.
    std::ptrdiff_t IndexOf(const MapCell& cell) const { return &cell - m_map.m_cells.data(); }

    void ReadTheme(const std::vector<std::string>& words) {
        const auto theme = words.size() == 2 && words[0] == "theme" ? ParseEnum<MapTheme>(words[1]) : std::nullopt;
        if (!theme) {
            std::string names;
            for (const MapTheme known : EnumValues<MapTheme>()) names += Fmt(" {}", EnumName(known));
            Fail(m_line, "expected \"theme\" and one of" + names);
        }
        m_map.m_theme = *theme;
    }

    void ReadRow(const std::vector<std::string>& words) {
        Vec2i& size = m_map.m_size;
        if (std::ssize(words) > LongestSide || size.y == LongestSide) {
            Fail(m_line, Fmt("a map has at most {0} x {0} cells", LongestSide));
        }
        const int width = static_cast<int>(words.size());
        if (size.y > 0 && width != size.x) Fail(m_line, Fmt("{} cells, where the rows above have {}", width, size.x));
        // The size and the row's line are stored before its cells are read, since FailAt needs
        // both to report a bad cell in this row.
        size = {width, size.y + 1};
        m_rowLines.push_back(m_line);

        for (const std::string& word : words) {
            const std::optional<MapCell> cell = CellOf(word);
            if (!cell) FailAt(std::ssize(m_map.m_cells), "is not a known sign with a level that suits it");
            m_map.m_cells.push_back(*cell);
        }
    }

    void PlaceCells() {
        const Vec2i size = m_map.m_size;
        for (int i = 0; MapCell & cell : m_map.m_cells) {
            // Integer halves put the first cell of a 5 x 3 map at (-2, 1) and index 7 at (0, 0).
            // At reverses this sum, so the two must change together.
            cell.place = {i % size.x - size.x / 2, size.y / 2 - i / size.x};
            ++i;
        }
    }

    MapCell& TheOnly(Kind kind, std::string_view name) {
        MapCell* found = nullptr;
        for (MapCell& cell : m_map.m_cells) {
            if (cell.kind != kind) continue;
            if (found) FailAt(IndexOf(cell), Fmt("is a second {}", name));
            found = &cell;
        }
        if (!found) Fail(m_line, Fmt("the map has no {}", name));
        return *found;
    }

    /// Walks out from the spawn point, on both branches of a fork in step.
    void NumberRoads(MapCell& spawn) {
        spawn.roadId = 1;
        // Ends because a cell joins the front only while its roadId is 0, and so at most once.
        for (std::vector<MapCell*> front{&spawn}; !front.empty();) front = Advance(front);
    }

    std::vector<MapCell*> Advance(const std::vector<MapCell*>& front) {
        std::vector<MapCell*> next;
        int ways = 0;
        for (const MapCell* cell : front) {
            for (const Vec2i side : GridSides) {
                if (!m_map.Joins(*cell, side)) continue;
                // Joins is false towards the sea, so this index is inside m_cells.
                MapCell& onward = m_map.m_cells[IndexOf(m_map.At(cell->place + side))];
                if (onward.roadId == 0) next.push_back(&onward);
                if (onward.roadId != 0 && onward.roadId < cell->roadId) continue;
                onward.roadId = cell->roadId + 1;
                // Counts the ways of the whole front, including two that meet in one cell. The
                // limit also keeps `next` to two cells, so the index into BranchAreas stays in
                // range.
                if (++ways > std::ssize(BranchAreas)) FailAt(IndexOf(*cell), "makes more than two ways side by side");
            }
        }
        // The branches stay in the same order from one step to the next.
        for (std::size_t i = 0; next.size() > 1 && i < next.size(); ++i) next[i]->area = BranchAreas[i];
        return next;
    }

    void CheckRoads() const {
        // This check comes first, as Exits tells nothing useful about a cell without a number.
        for (const MapCell& cell : m_map.m_cells) {
            if (cell.IsRoad() && cell.roadId == 0) FailAt(IndexOf(cell), "cannot be reached from the spawn point");
        }
        for (const MapCell& cell : m_map.m_cells) {
            if (cell.IsRoad() && cell.kind != Kind::Crystal && m_map.Exits(cell).empty()) {
                FailAt(IndexOf(cell), "is a dead end, or on the longer branch of a fork");
            }
        }
    }

    std::string_view m_file;
    MapLayout m_map;
    bool m_hasTheme = false;
    int m_line = 0;
    std::vector<int> m_rowLines;  ///< Where each row of cells stands in the text.
};

float MapCell::HeightAt(Vec2 point) const {
    // Runs from 0 at the low edge through 0.5 in the middle to 1 at the high edge, and on beyond
    // them, as nothing clamps it. The far edge of a `^1` cell is therefore at level 2.
    const float climbed = IsSlope() ? 0.5F + glm::dot(point / RoadManager::RoadSize.x - Vec2(place), Vec2(uphill)) : 0;
    return (static_cast<float>(level) + climbed) * RoadManager::RoadSize.y;
}

Vec3 MapCell::Centre() const {
    const Vec2 middle = Vec2(place) * RoadManager::RoadSize.x;
    return {middle.x, HeightAt(middle), middle.y};
}

MapLayout MapLayout::Parse(std::string_view text, std::string_view file) { return MapParser(file).Parse(text); }

const MapCell& MapLayout::At(Vec2i place) const {
    const int column = place.x + m_size.x / 2;
    const int row = m_size.y / 2 - place.y;
    const bool isInside = column >= 0 && column < m_size.x && row >= 0 && row < m_size.y;
    return isInside ? m_cells[row * m_size.x + column] : OpenSea;
}

bool MapLayout::Joins(const MapCell& cell, Vec2i side) const {
    const std::optional<int> level = EdgeLevel(cell, side);
    // Two empty optionals compare equal, so without the first test two neighbouring sea cells
    // would join.
    return level && level == EdgeLevel(At(cell.place + side), -side);
}

std::vector<Vec2i> MapLayout::Exits(const MapCell& cell) const {
    std::vector<Vec2i> exits;
    for (const Vec2i side : GridSides) {
        if (Joins(cell, side) && At(cell.place + side).roadId > cell.roadId) exits.push_back(side);
    }
    return exits;
}

}  // namespace Content
