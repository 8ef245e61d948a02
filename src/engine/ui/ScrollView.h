#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves tall content up and down behind a viewport, by drag and inertia, in real time. Drags reach it from
/// any graphic on or below its object, so give the viewport a clear image as well as a `RectClip`.
class ScrollView : public UiComponent {
public:
    /// Its parent is the viewport. The view anchors it to the start edge, and sets its vertical position.
    Ref<RectTransform> content;
    bool bottomToTop = false;  ///< The start edge is the viewport's bottom, not its top.

    /// How far the content has moved past the start edge. Outside 0 to `MaxOffset` only while it is overdrawn.
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    /// Clamped. It also stops the motion.
    void SetOffset(float offset);
    bool IsMoving() const;

protected:
    float ViewportHeight() const;
    /// The offset or the viewport may have changed.
    virtual void OnScrolled() {}
    /// Calls `OnScrolled`, and puts the content where the offset says.
    void Apply();
    /// Changes the offset without stopping the motion or calling `OnScrolled`.
    void Shift(float distance) { m_offset += distance; }
    /// Hangs a rectangle from the start edge of its parent, with its near edge at `distance` from there.
    void HangFromStart(RectTransform& rectangle, float distance) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    RectTransform& Viewport() const;
    float Overdraw() const;
    void Coast(float seconds);

    float m_offset = 0;
    float m_velocity = 0;  ///< Of the offset, per second.
    float m_dragged = 0;   ///< In this frame.
    bool m_dragging = false;
    Vec2 m_appliedHeights{};  ///< Of the viewport and the content.
};

}  // namespace Engine
