#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places its object's active children that have rectangles. It does so when it is enabled, and before
/// drawing in any frame in which they, their order or a size have changed. Axis 0 is x and axis 1 is y.
class LayoutGroup : public UiComponent {
public:
    Insets padding;
    Vec2 childAlignment = Anchor::TopLeft;
    /// Sizes its own rectangle to the children: a row's width, a column's or a grid's height.
    bool fitContent = false;

    /// Places the children now: after a change to the fields, or to read their positions at once.
    void Rebuild();
    /// Returns whether there was anything to do.
    bool RebuildIfChanged();

    /// What the children need, with the padding.
    virtual Vec2 PreferredSize() const = 0;

protected:
    // The two passes of a rebuild, in this order.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// The axis that `fitContent` sizes.
    virtual int GrowthAxis() const { return 1; }

    /// The children that take part, in order.
    const std::vector<Ref<RectTransform>>& Children() const { return m_children; }
    /// Where content of that extent, without the padding, begins: from the left or from the top.
    float StartOffset(int axis, float extent) const;
    /// Anchors a child to the top-left corner and puts its left or top edge at `offset` from there.
    static void PlaceChild(RectTransform& child, int axis, float offset, float size);

private:
    /// A child object as the last rebuild left it.
    struct Seen {
        HandleId object;
        bool active = false;
        Ref<RectTransform> rectangle;
        Vec2 size{};
    };

    void OnEnable() override;
    void OnDisable() override;
    bool HasChanged() const;

    std::vector<Ref<RectTransform>> m_children;
    std::vector<Seen> m_seen;
    Vec2 m_seenSize{};
};

/// A row or a column. The children keep their own sizes, unless it is told otherwise.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool shareLength = false;    ///< The children divide its length equally.
    bool stretchAcross = false;  ///< They are as high as the row, or as wide as the column.

    Vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : m_axis(axis) {}

private:
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    int GrowthAxis() const override { return m_axis; }
    void Arrange(int axis);

    int m_axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
