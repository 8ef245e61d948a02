/*
 * Converts between world, screen and UI node coordinates, and fits the canvas and window to the
 * screen. Both node conversions recurse along the parents up to the node that hangs from the
 * canvas, where the screen centre and the scale factor come in. `GetCanvasScaleFactor` supplies
 * that factor to the overloads that take a canvas. The border search works in the panel's own
 * space, so a screen point is first converted into it.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <array>

#include "engine/core/Input.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Pointer.h"
#include "orra/common/TagLayer.h"
#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::Common::Tools {
namespace {

/// In whole pixels.
Vec2 ScreenCentre() { return Vec2i(Screen::Current().width, Screen::Current().height) / 2; }

// Ends both recursions. A node without a parent counts too, which also keeps the second test from
// dereferencing null.
bool HangsFromCanvas(const SceneObject& node) { return !node.Parent() || node.Parent()->Get<Canvas>(); }

/// `point` is in the space of the node's parent.
Vec2 ToScreen(float scaleFactor, Vec2 point, const SceneObject& node) {
    // With a 1080x1920 screen and a factor of 2, the point (50, 0) becomes (100, 0) + (540, 960) =
    // (640, 960).
    if (HangsFromCanvas(node)) return point * scaleFactor + ScreenCentre();
    const SceneObject& parent = *node.Parent();
    // Carries the point into the space of the parent's own parent, then repeats from there.
    return ToScreen(scaleFactor, point * Vec2(parent.LocalScale()) + Vec2(parent.LocalPosition()), parent);
}

// Strict on both axes, so a point on the border counts as outside and still gets an intersection.
bool IsPointInRectangle(Vec2 point, Vec2 halfContentSize) {
    return std::abs(point.x) < halfContentSize.x && std::abs(point.y) < halfContentSize.y;
}

// The distances to both ends add up to the segment's length only for a point on the segment. The
// tolerance absorbs rounding.
bool IsPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    return std::abs(Distance(point, lineStart) + Distance(point, lineEnd) - Distance(lineStart, lineEnd)) < 0.1F;
}

// Sends a ray from the origin, the middle of the rectangle, towards the target and tests the four
// edges in turn. For half size (100, 50) and target (200, 0), the left edge gives distance -100
// and is passed over, the top edge is parallel, and the right edge gives 100, so the result is
// (100, 0).
std::optional<Vec2> GetRayIntersectWithRectangle(Vec2 halfContentSize, Vec2 targetLocalPos) {
    if (IsPointInRectangle(targetLocalPos, halfContentSize)) return std::nullopt;
    const Vec2 direction = Normalised(targetLocalPos);
    constexpr std::array<Vec2, 4> Corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vec2 start = Corners[i] * halfContentSize;
        const Vec2 end = Corners[(i + 1) % Corners.size()] * halfContentSize;
        const Vec2 edge = Normalised(end - start);
        const float across = direction.y * edge.x - direction.x * edge.y;
        // The ray runs parallel to this edge, and the division below would be by zero.
        if (across == 0) continue;
        const float distance = (start.y * edge.x - start.x * edge.y) / across;
        // A negative distance lies behind the ray. The second test is needed because the distance
        // is to the edge's infinite line, which the ray may meet beyond the corners.
        if (distance >= 0 && IsPointOnLine(direction * distance, start, end)) return direction * distance;
    }
    return std::nullopt;
}

}  // namespace

Vec3 WorldPosConvertToScreenPos(Vec3 worldPos) {
    const Ref<Camera> camera = Camera::Main();
    const ObjectRef canvas = Scenes::FindObject("Canvas");
    const Ref<RectTransform> plane = canvas ? canvas->Get<RectTransform>() : nullptr;
    // Goes through screen pixels and back into the world on the canvas's plane. A "Canvas" without
    // a `RectTransform` takes the error path too.
    if (camera && plane) return plane->ScreenToWorld(camera->WorldToScreen(worldPos));
    Log::Error("A point cannot be placed on the UI without a main camera and an object named \"Canvas\"");
    return {};
}

bool IsPointerOverUIObject(Vec2 screenPosition) { return !Pointer::UiAt(screenPosition).empty(); }

bool IsPointerOverUIObject() {
    const std::vector<ObjectRef> hits = Pointer::UiAt(Input::PointerPosition());
    // Stricter than the overload above: UI that sits on another layer does not count.
    return std::any_of(hits.begin(), hits.end(), [](ObjectRef hit) { return hit->Layer() == TagLayer::layer_UI(); });
}

// Needs a `CanvasScaler` on the canvas's object. Despite the const parameter, the call may write
// the scaler's match value.
float GetCanvasScaleFactor(const Canvas& canvas) {
    CanvasScaler& scaler = *canvas.Object().Get<CanvasScaler>();
    if (scaler.mode != ScaleMode::WithScreen) return scaler.constantScale;

    const float match = scaler.Match();  // The change below counts from the next call on.
    if (scaler.screenMatch != ScreenMatch::WidthOrHeight) {
        scaler.SetMatch(scaler.screenMatch == ScreenMatch::Expand ? 1 : 0);
    }
    const Vec2 ratio = Screen::Current().Size() / scaler.referenceResolution;
    // A match of 0 follows the width and 1 the height. A 1440x1280 screen with a 720x1280
    // reference has the ratios 2 and 1, so match 0 gives 2, match 1 gives 1 and 0.5 gives 1.5.
    return Lerp(ratio.x, ratio.y, match);
}

Vec2 ScreenPositionConvertToUINode(const Canvas& canvas, Vec2 screenPos, const SceneObject& node) {
    return ScreenPositionConvertToUINode(GetCanvasScaleFactor(canvas), screenPos, node);
}

Vec2 ScreenPositionConvertToUINode(float scaleFactor, Vec2 screenPos, const SceneObject& node) {
    // The outermost level is undone first, then each level down to `node`. On a 1080x1920 screen
    // with factor 2, the point (740, 960) becomes (100, 0) under the canvas; a plain node at (50,
    // 0) then sees (50, 0).
    const Vec2 inParent = HangsFromCanvas(node) ? (screenPos - ScreenCentre()) / scaleFactor
                                                : ScreenPositionConvertToUINode(scaleFactor, screenPos, *node.Parent());
    // The scale of the node and of each ancestor below the canvas must not be 0 on either axis, as
    // it divides here.
    const Vec2 unturned = (inParent - Vec2(node.LocalPosition())) / Vec2(node.LocalScale());
    return FromEuler(-ToEuler(node.LocalRotation())) * Vec3(unturned, 0);
}

Vec2 UINodeConvertToScreenPosition(const Canvas& canvas, const SceneObject& node, Vec3 localPos) {
    return ToScreen(GetCanvasScaleFactor(canvas), node.LocalPosition() + localPos, node);
}

Vec2 UINodeConvertToScreenPosition(float scaleFactor, const SceneObject& node) {
    return ToScreen(scaleFactor, node.LocalPosition(), node);
}

std::optional<Vec2> GetRayIntersectWithRectangle(const Canvas& canvas, Vec3 screenPos,
                                                 const SceneObject& contentPanel) {
    const Vec2 local = ScreenPositionConvertToUINode(canvas, screenPos, contentPanel);
    return GetRayIntersectWithRectangle(Vec3(local, 0), contentPanel);
}

std::optional<Vec2> GetRayIntersectWithRectangle(Vec3 uiLocalPos, const SceneObject& contentPanel) {
    return GetRayIntersectWithRectangle(contentPanel.Get<RectTransform>()->Size() / 2.0F, Vec2(uiLocalPos));
}

void SetResolution(bool isScale) {
    constexpr Vec2i Smallest{360, 720};
    Screen& screen = Screen::Current();
    if (!isScale) {
        screen.requestedSize = Vec2i(screen.width, screen.height);
    } else if (screen.width > Smallest.x && screen.height > Smallest.y) {
        screen.requestedSize = Vec2i(Smallest.x, screen.height / (screen.width / Smallest.x));
    }
}

void AdaptScreen(SceneObject& UICanvas) {
    CanvasScaler& scaler = *UICanvas.Get<CanvasScaler>();
    const float referenceAspect = scaler.referenceResolution.x / scaler.referenceResolution.y;
    // A screen wider in shape than the reference is matched by height, otherwise by width. For a
    // 1920x1080 reference, a 2400x1080 screen gets 1.
    scaler.SetMatch(referenceAspect < Screen::Current().Aspect() ? 1 : 0);
}

}  // namespace Orra::Common::Tools
