#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/ui/Gui.h"

namespace Engine {

class SceneObject;

/// The `Gui` controls of the latest pass, and what the pointer has done to them. A control is known by its
/// rectangle, here in pixels from the bottom-left corner. Only the engine uses it.
struct GuiLayer {
    struct Control {
        Rect area;
        std::string text;
        GuiStyle style;
        bool takesPointer = false;
    };

    std::vector<Control> controls;
    std::optional<Rect> pressed;
    std::optional<Rect> clicked;  ///< In this frame.
    std::optional<Rect> focused;
    Ref<SceneObject> drawing;  ///< Made with the scene's first control.

    static GuiLayer& Current() { return PerRun<GuiLayer>(); }

    /// The topmost control that takes the pointer there.
    std::optional<Rect> ControlAt(Vec2 point) const;
    /// Returns whether a control took the press.
    bool Press(Vec2 point);
    void Release(Vec2 point, bool cancelled);
};

}  // namespace Engine
