/*
 * Builds the parts that pages share out of the functions in Widgets.h, and the cues that move
 * them. Objects come first and tracks after, because some tracks copy a value from their target as
 * they are made. Cues are made through `AddCue`, which is what sets them to real time;
 * `AddIdleCue` adds looping to that, and `AddPopup` joins both halves into one frame.
 */
#include "content/ui/Pages.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UiParticles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Raycaster.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content::Ui {

SceneObject& AddScreenCanvas(SceneObject& sceneRoot) {
    SceneObject& canvas = sceneRoot.AddChild("Canvas");
    canvas.SetLayer(TagLayer::layer_UI());
    canvas.Add<CanvasScaler>().screenMatch = ScreenMatch::Expand;
    canvas.Add<Canvas>().FitToScreen();
    canvas.Add<Raycaster>();
    return canvas;
}

SceneObject& AddPageObject(SceneObject& canvas, std::string name) {
    SceneObject& page = Node(canvas, std::move(name));
    page.Add<Canvas>();
    page.Add<Raycaster>();
    return page;
}

Image& Dim(SceneObject& parent, float opacity) {
    // Negative insets enlarge: the rectangle reaches 300 units past the parent on each side.
    return Blocker(parent, "Dim", Palette::Ink.WithAlpha(opacity), Fill(Insets::All(-300)));
}

Cue& AddCue(SceneObject& owner, std::vector<Track> tracks) {
    auto& cue = owner.Add<Cue>();
    cue.tracks = std::move(tracks);
    cue.realTime = true;
    return cue;
}

Cue& AddIdleCue(SceneObject& owner, std::vector<Track> tracks) {
    Cue& cue = AddCue(owner, std::move(tracks));
    cue.loop = true;
    cue.playOnEnable = true;
    return cue;
}

Track PopIn(SceneObject& target, float from) { return Track::Scale(target, Ramp(from, 1, 0.28F, Easing::Overshoot)); }

// The end value is read here, not when the cue plays, so give the target its graphic and final
// colour first.
Track FadeIn(SceneObject& target) { return Track::Fade(target, Ramp(0, target.Get<Graphic>()->colour.a, 0.15F)); }

SceneObject& AddSunburst(SceneObject& parent, Frame frame, Colour colour) {
    SceneObject& rays = Icon(parent, "rays", frame, colour).Object();
    // A full turn ends where it began, so the loop shows no jump. At 24 seconds a turn, that is 15
    // degrees a second.
    AddIdleCue(rays, {Track::Turn(rays, Axis::Forward, Ramp(0, -360, 24))});
    return rays;
}

SceneObject& AddConfetti(SceneObject& page) {
    SceneObject& confetti = Node(page, "Confetti", At(Anchor::Top, {0, 40}, {}));
    confetti.Add<UiParticles>();
    confetti.Add<ParticleSystem>(ParticleDefinition{
        .look = ParticleLook::Paper,
        .burst = 70,
        .rate = 14,
        .seconds = 6,
        .loop = true,
        .shape = EmitterShape::Box,
        .angle = 35,
        .direction = -Axis::Up,
        .box = {1300, 0, 0},
        .life = {3.5F, 5},
        .speed = {200, 1300},
        .size = {26, 42},
        .spin = {180, 480},
        .gravity = 380,
        .drag = 1.1F,
        .colours = {Palette::Yellow, Palette::Coral, Palette::Cyan, Palette::Lime, Palette::Pink, Palette::White},
        .playOnEnable = true,
        .realTime = true});
    // Off until a page wants it; `playOnEnable` then starts the burst.
    confetti.SetActive(false);
    return confetti;
}

Popup AddPopup(SceneObject& parent, std::string title, Vec2 size) {
    Image& dim = Dim(parent);
    Image& sheet = Panel(parent, "Panel", "panel_cream", At({0, 0}, size));
    // `Panel` lets the pointer through, so without this a tap on the sheet would land on the dim
    // behind it.
    sheet.raycastTarget = true;
    SceneObject& panel = sheet.Object();
    Text& heading = Ribbon(panel, std::move(title), At(Anchor::Top, {0, -12}, {size.x - 230, 150}), Palette::Blue);
    Button& close = IconButton(panel, "Close", Paint::Red, At(Anchor::TopRight, {-34, -30}, {112, 112}), "icon_close");

    // Hiding has to start from the same opacity that `FadeIn` ends on.
    const float shade = dim.colour.a;
    constexpr float CloseSeconds = 0.14F;
    Cue& show = AddCue(parent, {PopIn(panel), FadeIn(dim.Object())});
    // Both tracks last `CloseSeconds`, so panel and dim finish together. Neither switches the
    // objects off, and the dim stops the pointer even when clear.
    Cue& hide = AddCue(parent, {Track::Scale(panel, Ramp(1, 0.05F, CloseSeconds, Easing::In)),
                                Track::Fade(dim.Object(), Ramp(shade, 0, CloseSeconds))});
    return {dim, panel, heading, close, show, hide};
}

}  // namespace Content::Ui
