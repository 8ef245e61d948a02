/*
 * Keeps one number, the offset, and moves the content to match it. Drag events change the offset
 * at once and add up their movement; the next `OnUpdate` turns that into a velocity, and after
 * release `Coast` carries the motion on and pulls overdrawn content back. Changes of offset end in
 * `Apply`, which calls `OnScrolled` before positioning the content, except for `Shift`, which is
 * meant for use inside `OnScrolled`.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5F;
constexpr float FrictionPastEnd = 30;
constexpr float SpringBack = 14;
// Sets how fast old drag speeds fade from the average: after 1/20 second they still count for
// about 37 percent.
constexpr float VelocityMemory = 20;

constexpr float GripPastEnd = 0.35F;  ///< How much of a drag the content follows beyond an end.
constexpr float RestingSpeed = 8;     ///< UI units a second.
constexpr float RestingGap = 0.5F;

}  // namespace

float ScrollView::MaxOffset() const { return std::max(content->Height() - ViewportHeight(), 0.0F); }

void ScrollView::SetOffset(float offset) {
    m_offset = std::clamp(offset, 0.0F, MaxOffset());
    m_velocity = 0;
    Apply();
}

bool ScrollView::IsMoving() const { return m_dragging || m_velocity != 0 || Overdraw() != 0; }

// Needs `content` to be set, with a parent that has a `RectTransform`.
RectTransform& ScrollView::Viewport() const { return *content->Object().Parent()->Get<RectTransform>(); }

float ScrollView::ViewportHeight() const { return Viewport().Height(); }

// Signed: with a maximum of 500, an offset of -20 gives -20, 520 gives 20, and values between the
// ends give 0.
float ScrollView::Overdraw() const { return m_offset - std::clamp(m_offset, 0.0F, MaxOffset()); }

void ScrollView::HangFromStart(RectTransform& rectangle, float distance) const {
    const float edge = bottomToTop ? 0 : 1;
    if (rectangle.AnchorMin().y != edge || rectangle.AnchorMax().y != edge) {
        // Changing anchors can change the size of a stretched rectangle, so the size is saved and
        // put back.
        const Vec2 size = rectangle.Size();
        rectangle.SetAnchors({rectangle.AnchorMin().x, edge}, {rectangle.AnchorMax().x, edge});
        rectangle.SetSize(size);
    }
    // The anchored position is that of the pivot. Hung from the top with height 100, pivot 0.5 and
    // distance 20, it is -50 - 20 = -70, which puts the top edge 20 below the parent's.
    const float pivotFromEdge = rectangle.Height() * (rectangle.Pivot().y - edge);
    rectangle.SetAnchoredPosition(
        {rectangle.AnchoredPosition().x, pivotFromEdge + (bottomToTop ? distance : -distance)});
}

void ScrollView::Apply() {
    // Must come first, since an override may resize the content or shift the offset, and both
    // lines below use the results.
    OnScrolled();
    HangFromStart(*content, -m_offset);
    m_appliedHeights = {ViewportHeight(), content->Height()};
}

void ScrollView::OnEnable() {
    // A release that was missed while disabled would otherwise leave the drag on, and the content
    // would never coast.
    m_dragging = false;
    if (content) SetOffset(m_offset);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;

    const float dragged = std::exchange(m_dragged, 0.0F);
    if (m_dragging || dragged != 0) {
        // At 60 updates a second the old velocity keeps about 72 percent of the weight. A finger
        // held still adds zeros, so the speed fades before release. A drag that began and ended
        // since the last update still counts, through `dragged`.
        m_velocity = Lerp(dragged / seconds, m_velocity, std::exp(-VelocityMemory * seconds));
    } else if (m_velocity != 0 && Input::WasPointerPressed() &&
               Viewport().ContainsScreenPoint(Input::PointerPosition())) {
        m_velocity = 0;  // The press itself may have gone to a button inside.
    }

    if (!m_dragging && IsMoving()) {
        Coast(seconds);
        Apply();
    } else if (m_appliedHeights != Vec2{ViewportHeight(), content->Height()}) {
        // Without coasting, a new layout is needed only when the viewport or the content has
        // changed height.
        Apply();
    }
}

void ScrollView::Coast(float seconds) {
    m_offset += m_velocity * seconds;
    const float overdraw = Overdraw();
    m_velocity *= std::exp(-(overdraw != 0 ? FrictionPastEnd : Friction) * seconds);
    if (std::abs(m_velocity) < RestingSpeed) m_velocity = 0;

    const float left = overdraw * std::exp(-SpringBack * seconds);
    // Exponential decay never quite reaches zero, so a small remainder is dropped; otherwise
    // `IsMoving` would stay true. An overdraw of 40 shrinks to about 31.7 in 1/60 second.
    m_offset = std::clamp(m_offset, 0.0F, MaxOffset()) + (std::abs(left) < RestingGap ? 0 : left);
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    if (!content) return;
    const float rise =
        Viewport().ScreenToLocal(event.position).y - Viewport().ScreenToLocal(event.position - event.delta).y;
    const float before = m_offset;
    const float overdrawBefore = Overdraw();
    m_offset += bottomToTop ? -rise : rise;
    // Only the newly added overdraw is damped. A drag from 0 to -20 takes back 65 percent of it
    // and ends at -7, while dragging back towards the list moves at full rate.
    if (std::abs(Overdraw()) > std::abs(overdrawBefore)) m_offset -= (Overdraw() - overdrawBefore) * (1 - GripPastEnd);

    m_dragging = true;
    // Recorded before `Apply`, so that an offset shifted by `OnScrolled` does not count as finger
    // speed.
    m_dragged += m_offset - before;
    Apply();
}

void ScrollView::OnPointerUp(const PointerEvent& /*event*/) { m_dragging = false; }

}  // namespace Engine
