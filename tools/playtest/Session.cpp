/*
 * Drives the engine frame by frame and keeps the counters and the errors over all runs. `BeginRun`
 * replaces the runtime and gives the new one its seed, clock, window size, content and save; the
 * ways to end a run go through it. All waiting comes down to `Step`, so time moves only when a
 * caller asks for frames.
 */
#include "playtest/Session.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/services/PlayerFiles.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A fixed date keeps the event files the same from one session to the next.
constexpr double FirstStartUnixTime = 1'700'000'000;
constexpr float LongestLoadSeconds = 30;
/// Far enough apart that the later runs of one seed are not the first runs of its neighbours.
constexpr std::uint64_t SeedStepPerRun = 1'000'003;

}  // namespace

// `frameSeconds` is declared before `m_options`, so the frame rate is read before the options are
// moved away.
Session::Session(SessionOptions options) : frameSeconds(1 / options.framesPerSecond), m_options(std::move(options)) {
    BeginRun({});
}

// Defined here, where `OffscreenRenderer` is a complete type, as the `unique_ptr` needs to delete
// it.
Session::~Session() = default;

void Session::BeginRun(const SaveEntries& saveInMemory) {
    // `emplace` destroys the old runtime before it builds the new one, so two never exist at once.
    // The clock goes on from the time already played.
    m_runtime.emplace(Application{.version = CRYSTALWATCH_VERSION,
                                  .assetFolder = m_options.assetFolder,
                                  .seed = m_options.seed + SeedStepPerRun * static_cast<std::uint64_t>(m_restarts),
                                  .unixStartTime = FirstStartUnixTime + m_realSeconds});
    Log::SetErrorObserver([this](std::string_view line) { m_errors.emplace_back(line); });
    ResizeWindow(m_options.windowSize);
    Content::Install(m_options.content);
    if (m_options.saveFolder) {
        KeepPlayerFilesIn(*m_options.saveFolder);
    } else {
        SaveStore::Current().Import(saveInMemory);
    }
}

void Session::Launch() {
    Scenes::Load(SceneNames::Start);
    Step();
    if (!RunUntil([] { return Scenes::ActiveName() != SceneNames::Start; }, LongestLoadSeconds)) {
        GiveUp("the loading bar does not end");
    }
    Step();  // A scene sets itself up in its first frame.
}

void Session::Restart() {
    Kill();
    Launch();
}

void Session::Kill() {
    // Copied first, since the runtime is about to be replaced.
    const SaveEntries save = SaveStore::Current().Stored();
    SaveStore::Current().StopAfterWrites(0);
    // Raised before `BeginRun`, which derives the seed of the new run from it.
    ++m_restarts;
    BeginRun(save);
}

void Session::Reinstall() {
    if (HasSaveFolder()) throw FatalError("the save in a folder is never thrown away");
    ++m_restarts;
    BeginRun({});
}

void Session::ResizeWindow(Vec2i size) {
    m_options.windowSize = size;
    const Vec2i used = Letterbox::Inside(size).size;
    Screen::Current().width = used.x;
    Screen::Current().height = used.y;
}

void Session::Step() {
    m_runtime->Step(frameSeconds);
    ++m_frames;
    m_realSeconds += Time::RealDelta();
    m_gameSeconds += Time::Delta();
    // Called last, so that the observer sees counters that include this frame.
    if (afterEachFrame) afterEachFrame();
}

void Session::Run(float seconds) {
    // At 60 frames a second, 0.4 s makes 24 frames; 0.001 s rounds to 0 and is raised to 1.
    for (int left = std::max(RoundToInt(seconds / frameSeconds), 1); left > 0; --left) Step();
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double end = m_realSeconds + seconds;
    // The condition is asked before the clock, so it may already hold without a frame, or come to
    // hold on the last one.
    while (!condition()) {
        if (m_realSeconds >= end) return false;
        Step();
    }
    return true;
}

void Session::GiveUp(const std::string& reason) {
    Screenshot("stuck");
    throw Stuck(reason);
}

void Session::Screenshot(std::string_view name) {
    if (!m_options.pictureFolder) return;
    std::filesystem::create_directories(*m_options.pictureFolder);
    if (!m_renderer) m_renderer = std::make_unique<OffscreenRenderer>();
    m_renderer->SavePng(*m_options.pictureFolder / Fmt("{}.png", name));
}

}  // namespace Playtest
