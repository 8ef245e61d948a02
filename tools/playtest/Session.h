#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/core/Math.h"
#include "engine/services/SaveStore.h"

namespace Engine {
class OffscreenRenderer;
}

namespace Playtest {

struct SessionOptions {
    std::filesystem::path assetFolder;
    std::optional<std::filesystem::path> saveFolder;     ///< Without one the save lives in memory.
    std::optional<std::filesystem::path> pictureFolder;  ///< Without one nothing is drawn.
    std::uint64_t seed = 1;
    float framesPerSecond = 60;
    Engine::Vec2i windowSize{540, 960};  ///< In pixels.
    Content::Options content;
};

/// The game has not answered a player as it should. The text says what the player was waiting for.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game without a window, over any number of runs of the program on one save.
/// Only one may exist at a time.
class Session {
public:
    /// The real time that the next frame takes.
    float frameSeconds;
    /// Optional; for whoever watches the game.
    std::function<void()> afterEachFrame;

    /// Begins the first run, with the content installed and no scene yet, so that a save can be prepared.
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Does what the program does when it is started: runs the loading bar until it hands over.
    void Launch();
    /// Ends the run on the spot, as a kill would, and launches the program again.
    void Restart();
    /// Ends the run on the spot, as a kill would, and begins the next one on what was stored, with no scene yet:
    /// what the program will find can be read before it is launched.
    void Kill();
    /// Ends the run, and begins one without a save or a scene. It is a `FatalError` with a save folder.
    void Reinstall();
    bool HasSaveFolder() const { return m_options.saveFolder.has_value(); }
    /// The game gets as much of it as it does of a real window. Later runs keep the size.
    void ResizeWindow(Engine::Vec2i size);

    void Step();
    /// Runs frames for that much real time; at least one.
    void Run(float seconds);
    /// False if the condition does not come to hold within the real time given.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Throws `Stuck`, after taking a picture of what is on the screen.
    [[noreturn]] void GiveUp(const std::string& reason);

    /// Saves "<name>.png" in the picture folder, if there is one. The game does not move.
    void Screenshot(std::string_view name);

    // These count all runs together.
    const std::vector<std::string>& Errors() const { return m_errors; }
    std::uint64_t Frames() const { return m_frames; }
    double RealSeconds() const { return m_realSeconds; }
    /// Scaled time: it stands still while the game is paused, and runs twice as fast at double speed.
    double GameSeconds() const { return m_gameSeconds; }
    int Restarts() const { return m_restarts; }

private:
    void BeginRun(const Engine::SaveEntries& saveInMemory);

    SessionOptions m_options;
    std::vector<std::string> m_errors;
    std::uint64_t m_frames = 0;
    double m_realSeconds = 0;
    double m_gameSeconds = 0;
    int m_restarts = 0;
    std::unique_ptr<Engine::OffscreenRenderer> m_renderer;
    std::optional<Engine::Runtime> m_runtime;  ///< Last, since its end may still log errors.
};

}  // namespace Playtest
