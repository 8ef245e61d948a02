#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Painter;
class RectTransform;

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Centre{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Distances inwards from the four sides of a rectangle; negative ones go outwards.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    /// Of both sides of each axis.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& r) const { return {r.x + left, r.y + bottom, r.width - Total().x, r.height - Total().y}; }
    bool operator==(const Insets&) const = default;
};

/// A component that needs a rectangle: adding one gives its object a `RectTransform` if it has none.
class UiComponent : public Component {
public:
    RectTransform& Rectangle() const { return *m_rectangle; }

protected:
    void OnAttach() override;

private:
    friend class UiTree;

    /// Changes how the object and its descendants are drawn, while the component is enabled.
    virtual void Affect(Painter& /*painter*/) const {}
    /// Whether the object and its descendants can be hit at a screen point, while the component is enabled.
    virtual bool Admits(Vec2 /*point*/) const { return true; }

    Ref<RectTransform> m_rectangle;
};

/// A rectangle that hangs from anchors in its parent's rectangle, with y up. Its pivot is the object's
/// position, so moving the object moves it. Under a screen canvas, world space is screen pixels.
/// A new one is 100 x 100, with its anchors and pivot in the centre. A new parent leaves the position
/// as `SetParent` made it, and the anchored position follows from that.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    /// A fraction of its own.
    Vec2 Pivot() const { return m_pivot; }
    /// How much larger it is than the space between the anchors: its size, where they are together.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    /// Of the pivot, from the same fraction of the space between the anchors.
    Vec2 AnchoredPosition() const;

    // Each of these keeps the other values above.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// Of the bottom-left corner from the lower anchor, and of the top-right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    /// Fills the parent, but for the insets.
    void Stretch(Insets insets = {});
    /// A fixed size, with the pivot at `position` from one anchor.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Anchor::Centre);

    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    /// Whatever the anchors are.
    void SetSize(Vec2 size);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y}; }

    /// The bounds of its corners in the world: screen pixels under a screen canvas.
    Rect ScreenRect() const;
    /// False while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point, Insets insets = {}) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    /// The world position on the rectangle's plane that lies under a screen point.
    Vec3 ScreenToWorld(Vec2 point) const { return {point, Object().Position().z}; }

private:
    friend class Canvas;
    friend class Graphic;
    friend class UiComponent;
    friend class UiTree;

    void OnAttach() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    /// Works out the size and the object's position, and passes a change of shape on to the children.
    void Fit(Vec2 anchoredPosition);

    Vec2 m_anchorMin = Anchor::Centre;
    Vec2 m_anchorMax = Anchor::Centre;
    Vec2 m_pivot = Anchor::Centre;
    Vec2 m_sizeDelta{100, 100};

    // As of the last `Fit`.
    Vec2 m_size{100, 100};
    Rect m_fitted;  ///< The local rectangle that the children hang in.
    Vec2 m_anchorPoint{};
    Vec2 m_anchoredPosition{};

    // The object's other UI components, so that a walk of the tree need not search for them.
    std::vector<Ref<UiComponent>> m_parts;
    Ref<Canvas> m_canvas;
    Ref<Graphic> m_graphic;
};

}  // namespace Engine
