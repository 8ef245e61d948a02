#include "orra/ui/GridLayoutGroupReverse.h"

#include <algorithm>

using namespace Engine;

// A "line" is a row when the start axis is horizontal, and a column when it is vertical.
namespace {

int LinesNeeded(int count, int perLine) { return (count - 1) / perLine + 1; }

/// How many children get a line to themselves so that a fixed number of lines is used up.
int LeadingCount(int count, int perLine, int lines) {
    const int emptyLines = lines - LinesNeeded(count, perLine);
    if (lines >= count || emptyLines <= 0) return 0;
    return emptyLines + emptyLines / (perLine - 1) + (count % perLine == 1 ? 1 : 0);
}

}  // namespace

void GridLayoutGroupReverse::SetCellsAlongAxisReverse(int axis) {
    if (axis == 0) {
        GridLayoutGroup::SetLayoutHorizontal();  // Anchors and sizes, which do not depend on the order.
    } else if (!Children().empty()) {
        PlaceChildren();
    }
}

void GridLayoutGroupReverse::PlaceChildren() {
    const bool inRows = startAxis == GridAxis::Horizontal;
    const auto toGrid = [inRows](int place, int line) { return inRows ? Vec2i(place, line) : Vec2i(line, place); };
    const bool linesAreFixed =
        constraint == (inRows ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount);

    const int count = static_cast<int>(Children().size());
    const int perLine = std::max(Capacity()[inRows ? 0 : 1], 1);
    const int lines = std::max(Capacity()[inRows ? 1 : 0], 1);
    const int usedLines = std::min(lines, linesAreFixed ? count : LinesNeeded(count, perLine));
    const Vec2i used = toGrid(std::min(perLine, count), usedLines);
    const int leading = linesAreFixed ? LeadingCount(count, perLine, lines) : 0;

    for (int visited = 0; visited < count; ++visited) {
        const int child = count - 1 - visited;
        const Vec2i cell =
            child < leading ? toGrid(0, lines - 1 - child) : toGrid(visited % perLine, visited / perLine);
        PlaceInCell(*Children()[child], cell, used);
    }
}
