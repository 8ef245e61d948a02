/*
 * Times a 60 Hz frame for a crowd of animated figures. A template builds each figure with the same
 * function, and the argument sets how many there are.
 */
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

void BuildWalker(SceneObject& root) {
    SceneObject& body = root.AddChild("Body");
    auto& animator = root.Add<Animator>();
    // Both sides have the same swing with opposite signs, so one goes forward as the other goes
    // back.
    animator.clips = {{.name = "Walk",
                       .tracks = {Track::Move(body, Axis::Up, Pulse(0, 0.5F, 0.8F, 2)),
                                  Track::Turn(body.AddChild("Left"), Axis::Right, Swing(30, 0.8F)),
                                  Track::Turn(body.AddChild("Right"), Axis::Right, Swing(-30, 0.8F))},
                       .loop = true}};
    animator.startClip = "Walk";
    // The builder plays none of these, so they add only what a waiting cue costs.
    for (int i = 0; i < 4; ++i) {
        auto& cue = root.Add<Cue>();
        cue.tracks = {Track::Flash(body, Ramp(1, 0, 0.2F))};
        cue.particles = {{root.AddChild("Sparks").Add<ParticleSystem>(ParticleDefinition{.burst = 8})}};
    }
}

/// Each walks on three tracks, and carries four idle cues with their particles.
void AnimatedCrowd(benchmark::State& state) {
    Runtime runtime;
    const Template walker("Walker", BuildWalker);
    for (int i = 0; i < state.range(0); ++i) walker.Instantiate();
    // A step of no time before the loop keeps the first step after building out of the
    // measurement.
    runtime.Step(0);
    for ([[maybe_unused]] auto frame : state) runtime.Step(1.0F / 60);
}
BENCHMARK(AnimatedCrowd)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
