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

    /// Shows what stops the program in a box of its own, for whoever started it from a desktop, and waits
    /// until it is closed. False where there is no display to show it on.
    static bool ShowRefusal(const std::string& title, const std::string& message);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
