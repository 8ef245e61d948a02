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
    /// The content may have moved, or the viewport changed.
    virtual void OnScrolled() {}
    /// Puts the content where the offset says.
    void Apply();

public:
    void OnUpdate() override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;

private:
    float Overdraw() const;
    void Coast(float seconds);

    float m_offset = 0;
    float m_velocity = 0;  ///< Of the offset, per second.
    float m_dragged = 0;   ///< In this frame.
    bool m_dragging = false;
};

}  // namespace Engine
