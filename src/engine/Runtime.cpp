/*
 * Sets up a run, drives its frames and tears it down. `Step` fixes the order of a frame: time and
 * input, fixed steps, pointer, component phases, cameras and sound, then layout and drawing. Work
 * that a phase leaves for later is finished after `draw`.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraBrain.h"
#include "engine/ui/GuiLayer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

// The seed and start time are set after `EndRun`, and read before `application` is moved from.
World& BeginRun(Application application) {
    Detail::EndRun();  // Drops whatever was touched outside a run.
    Random::Seed(application.seed);
    Time::Detail::StartAt(application.unixStartTime);
    PerRun<Application>() = std::move(application);
    return World::Current();
}

}  // namespace

Runtime::Runtime(Application application) : m_world(BeginRun(std::move(application))) {}

Runtime::~Runtime() {
    // Objects go first, while the `PerRun` state still exists.
    m_world.Clear();
    Detail::EndRun();
}

void Runtime::Step(float frameSeconds, const std::function<void()>& draw) {
    auto& routines = PerRun<RoutineScheduler>();
    Time::Detail::BeginFrame(frameSeconds);
    Input::Detail::BeginFrame();
    m_world.RunStarts();

    // May run several times in a frame, or not at all.
    while (Time::Detail::TakeFixedStep()) {
        m_world.RunPhase(Hook::FixedUpdate, &Component::OnFixedUpdate);
        Physics::Detail::Step();
    }

    Pointer::Detail::Dispatch();
    m_world.RunPhase(Hook::Update, &Component::OnUpdate);
    routines.ResumeTimed();
    m_world.RunPhase(Hook::Navigate, &Component::OnNavigate);
    // Follows Update, so an animator trigger set there acts in the same frame.
    m_world.RunPhase(Hook::Animate, &Component::OnAnimate);
    m_world.RunPhase(Hook::LateUpdate, &Component::OnLateUpdate);
    CameraBrain::DriveAll();
    Audio::Detail::Advance();

    UiTree::Current().UpdateLayout();
    GuiLayer::Current().controls.clear();
    m_world.RunPhase(Hook::Gui, &Component::OnGui);
    if (draw) draw();

    routines.ResumeAtEndOfFrame();
    // After the end-of-frame routines, so what they destroy goes in this frame too.
    m_world.FinishDestruction();
    Scenes::Detail::AdvanceLoads();
}

}  // namespace Engine
