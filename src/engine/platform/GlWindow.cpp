#include "engine/platform/GlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// SDL falls back on these without a word when it finds no display.
bool IsUnseen(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

void StartOffscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that stands for Ctrl+C.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw FatalError(Fmt("Cannot draw off screen: {}", SDL_GetError()));
}

void StartDesktop() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and trying it would print a misleading error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!IsUnseen(SDL_GetCurrentVideoDriver())) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw FatalError("There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished pictures.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

VideoSystem::VideoSystem(Driver driver) { driver == Driver::Offscreen ? StartOffscreen() : StartDesktop(); }

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, Vec2i size)
    : m_window(OpenWindow(title, size), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!m_context) throw FatalError(Fmt("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

}  // namespace Engine
