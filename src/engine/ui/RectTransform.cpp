/*
 * Keeps a rectangle's size and its object's position in step with anchors, pivot and parent. The
 * setters store their values and end in `Fit`, which computes the size, moves the object and
 * refits the children if its shape changed. The object's own position has the last word:
 * `AnchoredPosition` notices when it was moved directly.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Engine {

void UiComponent::OnAttach() {
    m_rectangle = Object().GetOrAdd<RectTransform>();
    // Drops the references to components that are gone, so that replacing components does not make
    // the list grow.
    std::erase(m_rectangle->m_parts, nullptr);
    m_rectangle->m_parts.emplace_back(this);
}

Vec2 RectTransform::AnchoredPosition() const {
    // The stored value is free of the rounding that the subtraction would bring.
    const Vec2 local = Object().LocalPosition();
    // If the object was moved directly, the two differ and the new place is used, so the next
    // `Fit` does not undo the move.
    return local == m_anchorPoint + m_anchoredPosition ? m_anchoredPosition : local - m_anchorPoint;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    // `AnchoredPosition` is evaluated before `Fit` replaces the anchor point that it depends on.
    Fit(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Fit(AnchoredPosition());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Fit(AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Fit(position); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_sizeDelta = max - min;
    // For stretched anchors, offsets of 10 and -10 give a size delta of -20 and, with a centred
    // pivot, a position of 0. In a parent 200 wide the width is 180.
    Fit(min + m_sizeDelta * m_pivot);
}

void RectTransform::Stretch(Insets insets) {
    m_anchorMin = Anchor::BottomLeft;
    m_anchorMax = Anchor::TopRight;
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    m_anchorMin = m_anchorMax = anchor;
    m_pivot = pivot;
    m_sizeDelta = size;
    Fit(position);
}

// In a parent 300 wide with anchors at 0 and 1, a width of 200 is stored as -100, so it still
// follows the parent's later changes.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin)); }

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    // Upright bounds: a square of 100 turned by 45 degrees gives about 141 each way.
    const Bounds bounds = Bounds{{local.Min(), 0}, {local.Max(), 0}}.Placed(Object().WorldPose());
    return {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

bool RectTransform::ContainsScreenPoint(Vec2 point, Insets insets) const {
    const Vec3 scale = Object().WorldScale();
    // The scale is tested first, since a point cannot be taken back through a scale of zero.
    return scale.x != 0 && scale.y != 0 && insets.Shrink(LocalRect()).Contains(ScreenToLocal(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const { return Object().WorldPose().ToLocal(ScreenToWorld(point)); }

void RectTransform::OnAttach() { OnParentChanged(); }

// `AnchoredPosition` would not do here, because the stored anchor point still belongs to the old
// parent.
void RectTransform::OnParentChanged() { Fit(Vec2(Object().LocalPosition()) - AnchorPointIn(ParentRect())); }

Rect RectTransform::ParentRect() const {
    const ObjectRef parent = Object().Parent();
    const Ref<RectTransform> rectangle = parent ? parent->Get<RectTransform>() : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Fit(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    m_size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_anchorPoint = AnchorPointIn(parent);
    m_anchoredPosition = anchoredPosition;

    SceneObject& object = Object();
    // Z is not part of the layout and is carried over.
    const Vec3 position{m_anchorPoint + m_anchoredPosition, object.LocalPosition().z};
    if (position != object.LocalPosition()) object.SetLocalPosition(position);

    // Children depend only on the local rectangle, so a mere move stops here, while a new size or
    // pivot goes on down. Each child's position is read before its own `Fit` changes the anchor
    // point.
    if (std::exchange(m_fitted, LocalRect()) == LocalRect()) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto child = object.Child(i).Get<RectTransform>()) child->Fit(child->AnchoredPosition());
    }
}

}  // namespace Engine
