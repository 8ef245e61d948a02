#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

/// The base of every test: the real engine without a window, with the game's layers and an empty scene.
/// An error line that the test does not take with `TakeErrors` fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another, as a restart of the program would.
    void Restart(std::uint64_t seed = 1);
    /// Replaces the scene with a new one, through the engine's scene loading. Takes one frame.
    void LoadScene(
        std::string name, Engine::Template::Builder build = [](Engine::SceneObject&) {});

    void Step(int frames = 1);
    /// Runs frames for that much real time.
    void Run(float seconds);
    /// Runs frames until the condition holds; false if it does not within the real time given.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    // The finger, in screen pixels. Each call takes one frame, and a tap two.
    void Press(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position);
    void Release(Engine::Vec2 position);
    void Tap(Engine::Vec2 position);

    /// The error lines since the last call, also those written while the log was off.
    std::vector<std::string> TakeErrors();
    /// Whether a line of any severity holds the text.
    bool Logged(std::string_view text) const;

    float frameSeconds = 1.0F / 60;
    std::vector<std::string> logLines;

private:
    void Point(Engine::PointerSample::Kind kind, Engine::Vec2 position);

    std::vector<std::string> m_errors;
    std::optional<Engine::Runtime> m_runtime;
};

/// For `EXPECT_TRUE(Near(a, b))`.
::testing::AssertionResult Near(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3F);
