// One iteration is one 60 Hz frame of the real battle, far busier than any wave of the campaign.

#include <benchmark/benchmark.h>

#include "bench/Siege.h"
#include "engine/platform/OffscreenRenderer.h"

namespace {

void Report(benchmark::State& state, const Siege& siege) {
    if (!siege.Errors().empty()) return state.SkipWithError(siege.Errors().front().c_str());
    const double seconds = static_cast<double>(state.iterations()) / 60;
    state.counters["killed/s"] = siege.Killed() / seconds;
    state.counters["arrived/s"] = siege.Arrived() / seconds;
}

/// Everything but drawing.
void Battle(benchmark::State& state) {
    Siege siege(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto frame : state) siege.Step();
    Report(state, siege);
}
BENCHMARK(Battle)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// With drawing. "Time" is what a player waits; "CPU" leaves out the threads of a software renderer.
void Draw(benchmark::State& state) {
    Siege siege(static_cast<int>(state.range(0)));
    Engine::OffscreenRenderer renderer;
    const auto runFrame = [&] {
        siege.Step();
        renderer.Draw();
    };
    // The first frames compile shaders and rasterise sprites.
    for (int i = 0; i < 30; ++i) runFrame();
    for ([[maybe_unused]] auto frame : state) runFrame();
    Report(state, siege);
}
BENCHMARK(Draw)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
