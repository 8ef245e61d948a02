#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Engine {
class Animator;
}

/// General-purpose helpers. Each group below is implemented in its own file in tools/.
namespace Orra::Common::Tools {

// Buttons. These do nothing without an object.

/// Adds a button if the object has none. A handler made by `Bind` is listed once, however often it is added.
void AddButtonEvent(Engine::ObjectRef UIObject, const Engine::Callback<>& cbk,
                    Engine::ButtonTransition transition = Engine::ButtonTransition::ColourTint);
void RemoveButtonEvent(Engine::ObjectRef UIObject, const Engine::Callback<>& cbk);
void RemoveAllButtonEvent(Engine::ObjectRef UIObject);
void RemoveButton(Engine::ObjectRef UIObject);

// Objects and their animators

/// In seconds; 0 when there is no such clip.
float GetAnimatorLength(Engine::Ref<Engine::Animator> animator, std::string_view name);
/// Sets this trigger in place of any other.
void PlayTriggerAni(Engine::Ref<Engine::Animator> ani, std::string_view triggerName);
void ResetAllTriggers(Engine::Ref<Engine::Animator> animator);

/// Of the object and all its descendants.
void ChangeLayer(Engine::SceneObject& objTrans, int layer);
/// At the end of the frame.
void ClearChildren(Engine::SceneObject& parent);
void ClearChildrenImmediate(Engine::SceneObject& parent);
inline std::vector<Engine::ObjectRef> GetAllChildObjects(const Engine::SceneObject& trans) { return trans.Children(); }
inline std::vector<Engine::ObjectRef> GetAllChildTransforms(const Engine::SceneObject& trans) {
    return trans.Children();
}
/// By name or path, at any depth; a direct child comes before the others.
Engine::ObjectRef FindChildRecursively(const Engine::SceneObject& parent, std::string_view name);
/// World position and rotation, and local scale.
void CopyTransform(const Engine::SceneObject& from, Engine::SceneObject& to);
/// Turns the object so that its `lookAxis` points along `dir`.
void UILookAt(Engine::SceneObject& transform, Engine::Vec3 dir, Engine::Vec3 lookAxis);
/// Drops the material properties of the active renderers in the tree, so that they can be drawn together.
void EnableGPUInstance(Engine::SceneObject& parent);
/// The first direction, in turns of 5 degrees from forward, that has none of the list within `angle` of it.
/// Forward if there is none.
Engine::Vec3 GetNoObjDirection(const Engine::SceneObject& transform, const std::vector<Engine::ObjectRef>& list,
                               float angle);

// The screen and the canvas. A node is a UI object; its space has the origin at its pivot.

/// Where the UI must be to lie over a point of the world. Zero, with an error, in a scene that lacks
/// a main camera or an object named "Canvas".
Engine::Vec3 WorldPosConvertToScreenPos(Engine::Vec3 worldPos);
/// Whether any UI is hit there.
bool IsPointerOverUIObject(Engine::Vec2 screenPosition);
/// Whether the pointer is over an object on the UI layer.
bool IsPointerOverUIObject();
float GetCanvasScaleFactor(const Engine::Canvas& canvas);
Engine::Vec2 ScreenPositionConvertToUINode(const Engine::Canvas& canvas, Engine::Vec2 screenPos,
                                           const Engine::SceneObject& node);
Engine::Vec2 ScreenPositionConvertToUINode(float scaleFactor, Engine::Vec2 screenPos, const Engine::SceneObject& node);
/// The screen position of the node, moved by `localPos` in its parent's space. Rotations are ignored.
Engine::Vec2 UINodeConvertToScreenPosition(const Engine::Canvas& canvas, const Engine::SceneObject& node,
                                           Engine::Vec3 localPos = {});
Engine::Vec2 UINodeConvertToScreenPosition(float scaleFactor, const Engine::SceneObject& node);
/// Where the line from the panel's centre to a point outside it crosses its border; none for a point inside.
std::optional<Engine::Vec2> GetRayIntersectWithRectangle(const Engine::Canvas& canvas, Engine::Vec3 screenPos,
                                                         const Engine::SceneObject& contentPanel);
std::optional<Engine::Vec2> GetRayIntersectWithRectangle(Engine::Vec3 uiLocalPos,
                                                         const Engine::SceneObject& contentPanel);
/// Asks for a window of the present size or, with `isScale`, for one 360 pixels wide.
void SetResolution(bool isScale);
/// Makes the scaler on the canvas's object match whichever side keeps the whole reference on screen.
void AdaptScreen(Engine::SceneObject& UICanvas);

// Geometry

/// The first time after 0 at which a body falling from `posY` is at height 0, or -1. `gravity` is negative
/// for downward, and never 0.
float CalculateLandingTime(float gravity, float posY, float velocityY);
/// Shifts each target angle by a full turn where that makes the way from `fromAngle` the short one.
void FixRotationIn180(Engine::Vec3 fromAngle, Engine::Vec3& targetAngle);
Engine::Vec3 RotatePointAroundPivot(Engine::Vec3 point, Engine::Vec3 pivot, Engine::Vec3 euler);
inline Engine::Vec3 VectorMult(Engine::Vec3 a, Engine::Vec3 b) { return a * b; }
inline Engine::Vec3 VectorDivision(Engine::Vec3 a, Engine::Vec3 b) { return a / b; }
inline bool IsEqualZero(float value) { return std::abs(value) < 1e-5F; }
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Time

/// "07"
std::string ConvertTime(int time);
/// The local date and time: "202403091405".
std::string GetTime_YMDHM();
/// "01h02m03s", without whole days.
std::string SecondsToTimeFormat(double seconds);
/// The two largest units, padded: "02m03s" (or "02:03"), "01h02m", "02days01h".
std::string SecondsToTimeFormatShort(double seconds, bool useColon = false);
/// The same without padding or zero parts: "2m3s", "1h", "1day".
std::string SecondsToTimeFormatShort2(double seconds);
/// Whole seconds since 1970-01-01 00:00 UTC.
double GetCurrentTimestampInSeconds();
int GetTimeStamp();

}  // namespace Orra::Common::Tools
