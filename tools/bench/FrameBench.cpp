#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

class Idle : public Engine::Component {};

/// A component that overrides no callback must cost nothing, however many there are.
void IdleComponents(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::SceneObject& object = Engine::SceneObject::Create("Crowd");
    for (int i = 0; i < state.range(0); ++i) object.Add<Idle>();
    runtime.Step(0);
    for ([[maybe_unused]] auto frame : state) runtime.Step(1.0F / 60);
}
BENCHMARK(IdleComponents)->Arg(0)->Arg(10000);

}  // namespace
