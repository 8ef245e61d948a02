#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Fills the screen, over the world.
    Camera,   ///< The same, but it belongs to `camera`, and is drawn under every overlay canvas.
    World,    ///< A sign in the world, in its object's xy plane and read from -z. It is never hit.
};

/// The UI below it is drawn in tree order. A root canvas on the screen sets its own rectangle, position and
/// scale. Disabled, a canvas is neither drawn nor hit, nor are those inside it; its objects stay active.
class Canvas final : public UiComponent {
public:
    /// Higher orders are drawn later and hit first. A canvas inside another counts only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> camera;
    bool onTop = true;  ///< In the world: not hidden by the models in front of it.

    explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : m_mode(mode) {}

    /// Only a root's counts. A canvas for the world is made so: `Add<Canvas>(CanvasMode::World)`.
    CanvasMode Mode() const { return m_mode; }
    void SetMode(CanvasMode mode);

    bool IsRoot() const;
    /// Screen pixels per UI unit.
    float ScaleFactor() const;
    /// Brings a root canvas in line with the screen and its scaler now. The engine does so every frame.
    void FitToScreen();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode m_mode;
};

}  // namespace Engine
