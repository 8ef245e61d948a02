/*
 * Collects what is fed between frames and shows it one whole frame at a time. The Feed functions
 * append to `fed`; `Detail::BeginFrame` turns that batch into `current`, which the pointer and key
 * queries read, so their answers hold until the next frame begins. The cursor mode skips this path
 * and changes at once.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/PerRun.h"

namespace Engine::Input {
namespace {

using Kind = PointerSample::Kind;

struct Batch {
    std::vector<PointerSample> samples;
    std::string keys;
    std::string text;
};

struct Devices {
    Batch fed;
    Batch current;
    // The button after the last sample fed; `held` catches up when a frame begins.
    bool heldAsFed = false;
    bool held = false;
    Vec2 position{};
    CursorMode cursorMode = CursorMode::Free;
};

bool Happened(Kind kind) {
    const auto samples = PointerSamples();
    return std::any_of(samples.begin(), samples.end(), [kind](const auto& sample) { return sample.kind == kind; });
}

}  // namespace

Vec2 PointerPosition() { return PerRun<Devices>().position; }
bool IsPointerHeld() { return PerRun<Devices>().held; }
bool WasPointerPressed() { return Happened(Kind::Press); }
bool WasPointerReleased() { return Happened(Kind::Release) || Happened(Kind::Cancel); }
std::span<const PointerSample> PointerSamples() { return PerRun<Devices>().current.samples; }
bool WasKeyPressed(char key) { return PerRun<Devices>().current.keys.find(key) != std::string::npos; }
std::string_view TypedText() { return PerRun<Devices>().current.text; }
void SetCursorMode(CursorMode mode) { PerRun<Devices>().cursorMode = mode; }
CursorMode CurrentCursorMode() { return PerRun<Devices>().cursorMode; }

void FeedPointer(PointerSample sample) {
    auto& devices = PerRun<Devices>();
    if (sample.kind != Kind::Move) {
        // Presses and releases alternate, whatever the platform reports.
        const bool presses = sample.kind == Kind::Press;
        // A press while already held, or a release while not, stays in the list as a move, so its
        // position still counts.
        if (presses == devices.heldAsFed) sample.kind = Kind::Move;
        devices.heldAsFed = presses;
    }
    devices.fed.samples.push_back(sample);
}

void FeedKey(char key) { PerRun<Devices>().fed.keys += key; }
void FeedText(std::string_view text) { PerRun<Devices>().fed.text += text; }

void Detail::BeginFrame() {
    auto& devices = PerRun<Devices>();
    // Leaves `fed` empty, so a sample shows in one frame only.
    devices.current = std::exchange(devices.fed, {});
    devices.held = devices.heldAsFed;
    if (!devices.current.samples.empty()) devices.position = devices.current.samples.back().position;
}

}  // namespace Engine::Input
