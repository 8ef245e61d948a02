/*
 * Steps the real engine by hand, feeds it pointer samples and collects its log. `Restart` builds
 * the runtime, also for the constructor, and all time that passes afterwards goes through `Step`
 * at the length of `frameSeconds`. Error lines gather apart from the log until a test takes them,
 * and the destructor turns the rest into failures.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "content/Layers.h"
#include "engine/core/Scenes.h"

using namespace Engine;

EngineTest::EngineTest() { Restart(); }

EngineTest::~EngineTest() {
    // The runtime goes first, so that errors written while it shuts down are still counted below.
    m_runtime.reset();
    for (const std::string& error : m_errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

void EngineTest::Restart(std::uint64_t seed) {
    // `emplace` destroys the old runtime before it builds the new one. The collected log and error
    // lines outlast a restart.
    m_runtime.emplace(Application{.version = "0.0.0", .assetFolder = CRYSTALWATCH_ASSETS, .seed = seed});
    Log::SetSink([this](Log::Severity, std::string_view line) { logLines.emplace_back(line); });
    Log::SetErrorObserver([this](std::string_view line) { m_errors.emplace_back(line); });
    Content::DefineLayers();
}

void EngineTest::LoadScene(std::string name, Template::Builder build) {
    Scenes::Register({.name = name, .build = std::move(build)});
    Scenes::Load(name);
    Step();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_runtime->Step(frameSeconds);
}

// At 60 frames per second, 0.35 seconds become 21 frames. A time well below half a frame rounds to
// none.
void EngineTest::Run(float seconds) { Step(RoundToInt(seconds / frameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. It is
    // asked once more on return and must bear being called repeatedly.
    for (int left = RoundToInt(seconds / frameSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

void EngineTest::Point(PointerSample::Kind kind, Vec2 position) {
    // Each sample gets a frame of its own, so the press and the release of a tap never share one.
    Input::FeedPointer({kind, position});
    Step();
}

void EngineTest::Press(Vec2 position) { Point(PointerSample::Kind::Press, position); }
void EngineTest::MoveTo(Vec2 position) { Point(PointerSample::Kind::Move, position); }
void EngineTest::Release(Vec2 position) { Point(PointerSample::Kind::Release, position); }

void EngineTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(m_errors, {}); }

bool EngineTest::Logged(std::string_view text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Fmt("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                expected.x, expected.y, expected.z);
}
