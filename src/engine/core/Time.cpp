/*
 * One clock per run holds all of the time state. `BeginFrame` moves it, the getters only read it,
 * and `TakeFixedStep` draws down the scaled time that `BeginFrame` has added up for physics.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    double unsimulated = 0;
    double unixStart = 0;
    double away = 0;
    std::uint64_t frames = 0;
};

}  // namespace

float Delta() { return PerRun<Clock>().delta; }
float RealDelta() { return PerRun<Clock>().realDelta; }
double Now() { return PerRun<Clock>().now; }
double RealNow() { return PerRun<Clock>().realNow; }
double SinceSceneLoad() { return Now() - PerRun<Clock>().sceneLoadedAt; }
std::uint64_t FrameCount() { return PerRun<Clock>().frames; }
float Scale() { return PerRun<Clock>().scale; }
// A negative scale becomes 0, so scaled time never runs backwards.
void SetScale(float scale) { PerRun<Clock>().scale = std::max(0.0F, scale); }
double UnixNow() { return PerRun<Clock>().unixStart + PerRun<Clock>().away + RealNow(); }

void Detail::StartAt(double unixTime) { PerRun<Clock>().unixStart = unixTime; }

void Detail::BeginFrame(float frameSeconds) {
    auto& clock = PerRun<Clock>();
    clock.realDelta = std::max(frameSeconds, 0.0F);
    // The limit comes before the scale: a frame of 0.5 s at scale 2 counts as 0.1 * 2 = 0.2 s.
    clock.delta = std::min(clock.realDelta, LongestFrame) * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.unsimulated += clock.delta;
    ++clock.frames;
}

void Detail::PassTimeAway(double seconds) { PerRun<Clock>().away += std::max(seconds, 0.0); }

bool Detail::TakeFixedStep() {
    double& unsimulated = PerRun<Clock>().unsimulated;
    // What is too short for a step stays for later frames: 0.05 s gives two steps and leaves 0.01
    // s.
    if (unsimulated < FixedDelta) return false;
    unsimulated -= FixedDelta;
    return true;
}

void Detail::MarkSceneLoad() { PerRun<Clock>().sceneLoadedAt = Now(); }

}  // namespace Engine::Time
