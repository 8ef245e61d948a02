/*
 * Turns a wish to touch an object into pointer samples at a screen point. Reach tries a grid of
 * points over the target and takes the first at which the click would land on it; Tap and Drag act
 * only on such points. Every sample goes through Feed, which runs one frame.
 */
#include "playtest/Finger.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float TapSeconds = 0.05F;
constexpr int DragMoves = 12;
constexpr float LeastVisibleAlpha = 0.5F;
/// Half the side of the square in which a 3D object is aimed at, in world units.
constexpr float AimInWorld = 3;
/// Where a finger tries, as fractions of its target's width and height: the middle first.
constexpr std::array AimFractions{0.5F, 0.25F, 0.75F, 0.08F, 0.92F};

Rect AreaOnScreen(const SceneObject& target) {
    if (const auto rectangle = target.Get<RectTransform>()) return rectangle->ScreenRect();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 centre = camera->WorldToScreen(target.Position());
    // Measures how wide the aiming distance looks from the camera, so the square shrinks with a
    // tile that is farther away.
    const float half = Distance(centre, Vec2(camera->WorldToScreen(target.Position() + Vec3{AimInWorld, 0, 0})));
    return {centre.x - half, centre.y - half, 2 * half, 2 * half};
}

bool TapWouldReach(const SceneObject& target, Vec2 point) {
    const Vec2 screen = Screen::Current().Size();
    if (!Rect{0, 0, screen.x, screen.y}.Contains(point)) return false;
    const ObjectRef clicked = Pointer::ClickTargetAt(point);
    if (!clicked) return false;
    // A target that takes clicks itself must be the very object hit, so a button nested in it does
    // not count. One that does not may be reached through anything inside it.
    const bool isOwn = target.Listens(Hook::PointerClick) ? clicked.Get() == &target : clicked->IsInside(target);
    const auto button = clicked->Get<Button>();
    return isOwn && (!button || button->IsInteractable()) && Opacity(clicked) >= LeastVisibleAlpha;
}

}  // namespace

std::optional<Vec2> Finger::Reach(ObjectRef target) {
    if (!target || !target->IsActiveInTree()) return std::nullopt;
    const Rect area = AreaOnScreen(*target);
    // On a target 200 wide and 100 high, the first try is 100, 50 from its corner and the next 50,
    // 50. A cover over the middle thus still leaves 24 other points.
    for (const float y : AimFractions) {
        for (const float x : AimFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2{x, y};
            if (TapWouldReach(*target, point)) return point;
        }
    }
    return std::nullopt;
}

bool Finger::Tap(ObjectRef target) {
    const auto point = Reach(target);
    if (point) TapAt(*point);
    return point.has_value();
}

bool Finger::Drag(ObjectRef from, ObjectRef to) {
    const auto start = Reach(from);
    const auto end = Reach(to);
    // Both ends are settled before the press, so a drag that cannot finish never starts.
    if (!start || !end) return false;
    DragAlong(*start, *end);
    return true;
}

void Finger::TapAt(Vec2 point) {
    Press(point);
    m_session.Run(TapSeconds);
    Release(point);
}

void Finger::DragAlong(Vec2 from, Vec2 to) {
    Press(from);
    // The twelfth move lands exactly on the end, so the release happens where the pointer already
    // is. The whole drag takes 14 frames.
    for (int move = 1; move <= DragMoves; ++move) MoveTo(from + (to - from) * (static_cast<float>(move) / DragMoves));
    Release(to);
}

void Finger::Feed(PointerSample::Kind kind, Vec2 point) {
    // The sample goes in before the step, so that this frame is the one to handle it.
    Input::FeedPointer({kind, point});
    m_session.Step();
}

}  // namespace Playtest
