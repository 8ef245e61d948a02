/*
 * Lays out a row or a column in two passes, x and then y, and remembers the result so that later
 * checks can tell whether anything moved on. `Rebuild` gathers the active children, sizes its own
 * rectangle if asked, runs both passes and records the sizes that came out. `RebuildIfChanged`
 * compares the present children with that record and rebuilds on a difference.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/UiTree.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    m_children.clear();
    m_seen.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Seen& seen = m_seen.emplace_back(Seen{child.Id(), child.IsActive(), child.Get<RectTransform>()});
        if (seen.active && seen.rectangle) m_children.push_back(seen.rectangle);
    }

    // Comes before the passes, because `StartOffset` and `Arrange` measure the room in the
    // rectangle as it is then.
    if (fitContent) {
        Vec2 size = Rectangle().Size();
        size[GrowthAxis()] = PreferredSize()[GrowthAxis()];
        Rectangle().SetSize(size);
    }
    SetLayoutHorizontal();
    SetLayoutVertical();

    // Recorded after the passes, so that the sizes they set do not count as a change next time.
    m_seenSize = Rectangle().Size();
    for (Seen& seen : m_seen) {
        if (seen.rectangle) seen.size = seen.rectangle->Size();
    }
}

bool LayoutGroup::RebuildIfChanged() {
    const bool changed = HasChanged();
    if (changed) Rebuild();
    return changed;
}

bool LayoutGroup::HasChanged() const {
    // The count is compared first, which keeps `Child(index++)` below within range.
    if (Rectangle().Size() != m_seenSize || Object().ChildCount() != std::ssize(m_seen)) return true;
    int index = 0;
    return std::any_of(m_seen.begin(), m_seen.end(), [&](const Seen& seen) {
        const SceneObject& child = Object().Child(index++);
        return child.Id() != seen.object || child.IsActive() != seen.active ||
               (seen.rectangle && seen.rectangle->Size() != seen.size);
    });
}

float LayoutGroup::StartOffset(int axis, float extent) const {
    // With a width of 200, 10 of padding on each side and an extent of 100, the surplus is 80;
    // centred content begins at 10 + 40 = 50. A negative surplus makes the content overhang.
    const float surplus = Rectangle().Size()[axis] - padding.Total()[axis] - extent;
    return axis == 0 ? padding.left + surplus * childAlignment.x : padding.top + surplus * (1 - childAlignment.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    Vec2 sizes = child.Size();
    Vec2 position = child.AnchoredPosition();
    sizes[axis] = size;
    // Y points up, so a top edge 10 down with a height of 40 and a centred pivot gives -10 - 20 =
    // -30. The other axis keeps its old number, which fits the new anchor only once its own pass
    // has run.
    position[axis] = axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
    child.Place(Anchor::TopLeft, position, sizes, child.Pivot());
}

void LayoutGroup::OnEnable() {
    UiTree::Current().Add(*this);
    Rebuild();
}

void LayoutGroup::OnDisable() { UiTree::Current().Remove(*this); }

Vec2 LinearLayoutGroup::PreferredSize() const {
    const int across = 1 - m_axis;
    Vec2 size{};
    for (const auto& child : Children()) {
        if (!child) continue;
        size[m_axis] += child->Size()[m_axis] + (child == Children().front() ? 0 : spacing);
        size[across] = std::max(size[across], child->Size()[across]);
    }
    return size + padding.Total();
}

void LinearLayoutGroup::Arrange(int axis) {
    const float room = Rectangle().Size()[axis] - padding.Total()[axis];
    if (axis != m_axis) {
        for (const auto& child : Children()) {
            const float size = stretchAcross ? room : child->Size()[axis];
            PlaceChild(*child, axis, StartOffset(axis, size), size);
        }
        return;
    }

    const auto count = static_cast<float>(Children().size());
    float offset = StartOffset(axis, shareLength ? room : PreferredSize()[axis] - padding.Total()[axis]);
    for (const auto& child : Children()) {
        // A room of 320, a spacing of 10 and three children give (320 - 20) / 3 = 100 each.
        // Without children the loop never divides by the zero count.
        const float size = shareLength ? (room - spacing * (count - 1)) / count : child->Size()[axis];
        PlaceChild(*child, axis, offset, size);
        offset += size + spacing;
    }
}

}  // namespace Engine
