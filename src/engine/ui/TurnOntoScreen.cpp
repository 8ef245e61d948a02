/*
 * Works out where the reach would lie after each quarter turn, without moving the object to try
 * it, and sets the rotation when the chosen turn differs from the last one.
 */
#include "engine/ui/TurnOntoScreen.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace Engine {

void TurnOntoScreen::OnLateUpdate() {
    const auto fitting = std::ranges::find_if(Turns, [this](int turn) { return Fits(turn); });
    const int turn = fitting == Turns.end() ? 0 : *fitting;
    // m_turn starts at 0, so the object's rotation is left alone until another turn is chosen.
    if (turn == m_turn) return;
    m_turn = turn;
    Object().SetLocalRotation(AngleAxis(90.0F * static_cast<float>(turn), Axis::Forward));
}

bool TurnOntoScreen::Fits(int turn) const {
    const RectTransform& area = reach ? *reach : Rectangle();
    const ObjectRef parent = Object().Parent();
    // Built from the parent's pose and the turn on trial, not from the present rotation, so the
    // present turn does not sway the choice.
    const Pose turned =
        (parent ? parent->WorldPose() : Pose{})
            .ToWorld(Pose{Object().LocalPosition(), AngleAxis(90.0F * static_cast<float>(turn), Axis::Forward),
                          Object().LocalScale()});
    // Where the reach lies in the object stays the same through a turn.
    const Pose placed = turned.ToWorld(Object().WorldPose().ToLocal(area.Object().WorldPose()));
    const Rect local = area.LocalRect();
    const Bounds bounds = Bounds{{local.Min(), 0}, {local.Max(), 0}}.Placed(placed);
    const Rect safe = Screen::Current().SafeArea();
    // Slack for a reach that lies flush with the edge.
    constexpr float Rounding = 0.5F;
    return bounds.min.x >= safe.Min().x - Rounding && bounds.min.y >= safe.Min().y - Rounding &&
           bounds.max.x <= safe.Max().x + Rounding && bounds.max.y <= safe.Max().y + Rounding;
}

}  // namespace Engine
