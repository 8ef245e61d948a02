#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

/// Cells of one size, filled from a corner along the start axis.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;

protected:
    /// Anchors and sizes the children.
    void SetLayoutHorizontal() override;
    /// Places them on both axes.
    void SetLayoutVertical() override;

    /// The columns and rows that the constraint, or else the rectangle, allows.
    Vec2i Capacity() const;
    /// Puts a child into a cell, counted from the start corner, of a block of `used` columns and rows.
    void PlaceInCell(RectTransform& child, Vec2i cell, Vec2i used) const;

private:
    Vec2 Extent(Vec2i cells) const;
};

}  // namespace Engine
