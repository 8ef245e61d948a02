/*
 * Hooks a canvas into the frame: a drawable on the same object passes drawing on to UiTree, and
 * enabling or disabling the canvas adds it to UiTree or removes it. A root on the screen sizes
 * itself so that its rectangle times its scale covers the screen. That fit is made on attaching,
 * on enabling and on a change of mode.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

/// Signs are drawn after the particles and lines of the world.
constexpr int WorldOrderOffset = 1000;

/// Gives a canvas its place in the frame's drawing.
class CanvasDrawing final : public Drawable {
public:
    explicit CanvasDrawing(Canvas& canvas) : m_canvas(canvas) {}

    std::optional<int> ScreenOrder() const override {
        return m_canvas ? UiTree::ScreenOrderOf(*m_canvas) : std::nullopt;
    }

    void DrawOnScreen(QuadList& screen) override {
        UiTree::PaintLayer(*m_canvas, Painter::OnScreen(screen, m_canvas->ScaleFactor()));
    }

    void DrawInWorld(WorldPass& pass) override {
        if (!m_canvas || !UiTree::IsShownLayer(*m_canvas)) return;
        const Canvas& root = UiTree::RootOf(*m_canvas);
        if (root.Mode() != CanvasMode::World) return;
        // The order is this canvas's own, while the mode, pose and `onTop` come from its root, so
        // a nested canvas lies in the root's plane.
        const int order = WorldOrderOffset + m_canvas->sortingOrder;
        UiTree::PaintLayer(*m_canvas, Painter::InWorld(pass, root.Object().WorldPose(), order, root.onTop));
    }

private:
    Ref<Canvas> m_canvas;
};

}  // namespace

void Canvas::SetMode(CanvasMode mode) {
    m_mode = mode;
    FitToScreen();
}

bool Canvas::IsRoot() const {
    const ObjectRef parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

// One pixel per unit unless the root has an enabled scaler; a scaler on a nested canvas is
// ignored.
float Canvas::ScaleFactor() const {
    const auto scaler = UiTree::RootOf(*this).Object().Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::FitToScreen() {
    if (m_mode == CanvasMode::World || !IsRoot()) return;
    const Vec2 screen = Screen::Current().Size();
    const float scale = ScaleFactor();
    if (scale <= 0) return;  // A minimised window.

    SceneObject& object = Object();
    const Vec3 position{screen * Rectangle().Pivot(), 0};
    // At a scale of 1.5, a screen of 1080 by 2400 gives 720 by 1600 units, and a central pivot
    // puts the object at (540, 1200). Values that already match are not set again.
    if (Rectangle().Size() != screen / scale) Rectangle().SetSize(screen / scale);
    if (object.LocalScale() != Vec3{scale}) object.SetLocalScale(Vec3{scale});
    if (object.Position() != position) object.SetPosition(position);
}

void Canvas::OnAttach() {
    UiComponent::OnAttach();
    Rectangle().m_canvas = this;
    Object().Add<CanvasDrawing>(*this);
    FitToScreen();
}

void Canvas::OnEnable() {
    UiTree::Current().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() { UiTree::Current().Remove(*this); }

}  // namespace Engine
