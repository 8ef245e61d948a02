#pragma once

// What pages have in common: their canvas, the popup's frame and the usual movements. All movements run
// in real time, because most pages pause the game.

#include "content/ui/Widgets.h"
#include "engine/animation/Cue.h"
#include "engine/core/Names.h"

namespace Content::Ui {

/// The scene's one screen canvas, "Canvas".
SceneObject& AddScreenCanvas(SceneObject& sceneRoot);

/// A full-screen child of the canvas that can be shown and hidden on its own.
SceneObject& AddPageObject(SceneObject& canvas, std::string name);

/// Pages are drawn in the order in which they are added.
template <class Page>
Page& AddPage(SceneObject& canvas) {
    return AddPageObject(canvas, Engine::TypeName(typeid(Page))).Add<Page>();
}

/// Darkens and blocks all that is under it, out to the screen's edges beyond the safe area.
Engine::Image& Dim(SceneObject& parent, float opacity = 0.72F);

/// A cue of these tracks on `owner`, for code to start.
Engine::Cue& AddCue(SceneObject& owner, std::vector<Engine::Track> tracks);
/// One that repeats for as long as `owner` is active.
Engine::Cue& AddIdleCue(SceneObject& owner, std::vector<Engine::Track> tracks);
/// Grows from `from` times its size, with a little bounce.
Engine::Track PopIn(SceneObject& target, float from = 0.6F);
/// From clear to the opacity that its graphic has now.
Engine::Track FadeIn(SceneObject& target);
/// Rays that turn slowly, to go behind a prize.
SceneObject& AddSunburst(SceneObject& parent, Frame frame, Colour colour);
/// It falls from the top of the page once its object is switched on.
SceneObject& AddConfetti(SceneObject& page);

/// A cream panel over a dimmed screen, with a title ribbon and a close button.
struct Popup {
    Engine::Image& dim;
    SceneObject& panel;  ///< Its top 110 units lie under the ribbon.
    Engine::Text& title;
    Engine::Button& close;
    Engine::Cue& show;
    Engine::Cue& hide;
};

Popup AddPopup(SceneObject& parent, std::string title, Vec2 size);

}  // namespace Content::Ui
