#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// SDL's video system, for as long as this lives.
class VideoSystem {
public:
    enum class Driver { Desktop, Offscreen };

    /// Throws a `FatalError` when that driver cannot be had.
    explicit VideoSystem(Driver driver);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// An SDL window with a current OpenGL ES 3.0 context. Needs a `VideoSystem`.
class GlWindow {
public:
    GlWindow(const std::string& title, Vec2i size);

    SDL_Window* Handle() const { return m_window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace Engine
