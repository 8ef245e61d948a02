#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

/// Turns what the pointer does into the `OnPointer...` callbacks.
///
/// It hits `Gui` controls first, then the UI from the top down, then the nearest 3D collider whose own object
/// listens to the pointer. A press goes to the nearest of the hit object and its ancestors that listens
/// for down, up or click, and so does its release; a drag goes to the nearest that listens for drags. If that is
/// another object, the pressed one is released as the drag begins and the dragged one gets `OnPointerUp` at its
/// end. Enter and exit go to the hit object and all its ancestors.
///
/// A move sends drag, exit, enter in this order; a release is a move and then up and click. A cancelled press
/// sends exit before up, so that nothing is dropped on what lay under it.
namespace Engine::Pointer {

/// The objects whose graphics are hit at a screen point, the topmost first.
std::vector<ObjectRef> UiAt(Vec2 point);
/// What a press there would hit, in the UI or the world. None over a `Gui` control.
ObjectRef ObjectAt(Vec2 point);
/// The object that a tap there would click, or none.
ObjectRef ClickTargetAt(Vec2 point);

/// Whether the present press has become a drag.
bool IsDragging();
/// How far a press may move, in pixels, and still give a click.
float DragThreshold();

namespace Detail {
void Dispatch();
}

}  // namespace Engine::Pointer
