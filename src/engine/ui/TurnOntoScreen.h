#pragma once

#include <array>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Turns its object about its own origin by quarter turns, so that `reach` lies whole in the screen's safe
/// area: of the turns it tries, in order (none, a quarter anticlockwise, a quarter clockwise, a half), it takes
/// the first that fits, and none where none does. For a pointer that reaches out from the point that it shows,
/// such as a hand beside a control at an edge of the screen; its parent may turn it too.
class TurnOntoScreen final : public UiComponent {
public:
    /// A rectangle in the object, or the object's own, that holds all that it draws at every moment.
    Ref<RectTransform> reach;

    /// In quarter turns anticlockwise.
    int Turn() const { return m_turn; }

private:
    static constexpr std::array Turns{0, 1, -1, 2};

    /// Runs after the frame's routines and animations have placed the parent.
    void OnLateUpdate() override;
    bool Fits(int turn) const;

    int m_turn = 0;
};

}  // namespace Engine
