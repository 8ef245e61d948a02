#pragma once

#include <memory>
#include <string>

namespace Engine {

class Runtime;

/// The game's window on the desktop. Open it after the `Runtime` and before the first scene loads,
/// since it sets the `Screen`.
class Window {
public:
    /// Throws a `FatalError` when there is no display or no OpenGL ES 3.0.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Feeds input, runs frames and shows them, no faster than the `Screen` asks, until the window is closed.
    void Run(Runtime& runtime);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
