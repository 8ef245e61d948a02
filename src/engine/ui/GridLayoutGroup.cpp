/*
 * Arranges equal cells in two passes: the horizontal one anchors and sizes the children, and the
 * vertical one moves each to its cell on both axes. Capacity gives the columns and rows, from the
 * constraint or the rectangle's present size, to the placing and to the preferred size alike.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// How many lines of `perLine` the cells need; at least one.
int LinesFor(int cells, int perLine) { return cells > perLine ? (cells - 1) / perLine + 1 : 1; }

}  // namespace

Vec2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(Children().size());
    if (count == 0) return padding.Total();
    Vec2i cells = Capacity();
    // The rows follow from the columns that fit, whatever the rectangle's height.
    if (constraint == GridConstraint::Flexible) cells = {std::min(cells.x, count), LinesFor(count, cells.x)};
    return Extent(cells) + padding.Total();
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (const auto& child : Children()) {
        child->Place(Anchor::TopLeft, child->AnchoredPosition(), cellSize, child->Pivot());
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(Children().size());
    const int along = startAxis == GridAxis::Horizontal ? 0 : 1;
    const int perLine = Capacity()[along];
    const auto oriented = [along](int inLine, int line) {
        return along == 0 ? Vec2i{inLine, line} : Vec2i{line, inLine};
    };

    // Seven children at three to a line use a block of 3 by 3, which is aligned as a whole.
    const Vec2i used = oriented(std::min(perLine, count), LinesFor(count, perLine));
    for (int i = 0; i < count; ++i) PlaceInCell(*Children()[i], oriented(i % perLine, i / perLine), used);
}

Vec2i GridLayoutGroup::Capacity() const {
    const int count = static_cast<int>(Children().size());
    const int fixed = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) return {fixed, LinesFor(count, fixed)};
    if (constraint == GridConstraint::FixedRowCount) return {LinesFor(count, fixed), fixed};

    const auto fitting = [this](int axis) {
        const float pitch = cellSize[axis] + spacing[axis];
        // Here any number would fit; the callers cap it by the count of children.
        if (pitch <= 0) return std::numeric_limits<int>::max();
        // The last cell needs no spacing after it, so one is added to the room: 320 units hold
        // (320 + 10) / 110 = 3 cells of 100 with spacing 10.
        const float room = Rectangle().Size()[axis] - padding.Total()[axis] + spacing[axis];
        return std::max(1, TruncateToInt((room + 0.001F) / pitch));  // An exact fit survives rounding.
    };
    return {fitting(0), fitting(1)};
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, Vec2i cell, Vec2i used) const {
    // Mirrored within the used block: of three columns, 0 becomes 2.
    if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight) cell.x = used.x - 1 - cell.x;
    if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight) cell.y = used.y - 1 - cell.y;
    const Vec2 offset = (cellSize + spacing) * Vec2(cell);
    for (const int axis : {0, 1}) {
        PlaceChild(child, axis, StartOffset(axis, Extent(used)[axis]) + offset[axis], cellSize[axis]);
    }
}

Vec2 GridLayoutGroup::Extent(Vec2i cells) const { return (cellSize + spacing) * Vec2(cells) - spacing; }

}  // namespace Engine
