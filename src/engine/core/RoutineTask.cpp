/*
 * Runs each started routine as a task that holds a chain of coroutine frames, in which each
 * frame's promise names its caller and the task holds the innermost. What a frame awaits comes
 * back through the promise to the task's `Await`, which either fills in the task's wait record or
 * makes a new frame the innermost. The scheduler's passes read those records, and resume a task
 * only when its record and its condition allow it. Tasks and records lie in two parallel vectors,
 * indexed by the task's `m_place`. Stopping a task only marks it, so places hold still until the
 * end-of-frame pass closes the gaps.
 */
#include "engine/core/RoutineTask.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Thirty frames of 1/60 s make half a second, although their floats add up to a little less.
constexpr double DeadlineSlack = 1e-5;

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().task->Await(*this); }
void Wait::await_suspend(Routine::Frame frame) const { frame.promise().task->Await(*this); }

void RoutineHandle::Stop() const {
    if (m_task) m_task->Stop();
}

RoutineTask::RoutineTask(Component& owner, Routine routine) : m_owner(owner), m_innermost(routine.Release()) {
    m_innermost.promise().task = this;
    auto& newest = PerRun<RoutineScheduler>().m_newest;
    const std::uint32_t slot = m_owner.Id().slot;
    if (slot >= newest.size()) newest.resize(slot + 1);
    m_older = std::exchange(newest[slot], this);
    if (m_older) m_older->m_newer = this;
    m_owner.m_hasRoutines = true;
}

RoutineTask::~RoutineTask() { DestroyFrames(); }

// `isWaiting` stays false if an exception cuts the lambda short, so a routine that fails is
// stopped like one that has ended. If the routine stopped itself while running, the closing `Stop`
// only destroys its frames.
void RoutineTask::Resume() {
    m_running = true;
    bool isWaiting = false;
    Guarded([&] {
        ResumeFrames();
        isWaiting = bool(m_innermost);
    });
    m_running = false;
    if (!isWaiting || IsOver()) Stop();
}

// A callee that returns hands control straight back to its caller, unless it took no time: awaited
// and finished in frame 10, it lets its caller go on in frame 11.
void RoutineTask::ResumeFrames() {
    while (m_innermost && !IsOver()) {
        const Routine::Frame frame = m_innermost;
        frame.resume();
        if (m_innermost != frame) continue;  // It awaits another routine, which starts at once.
        if (!frame.done()) return;

        // Must be read before `PopFrame` destroys the promise.
        const bool tookNoTime = frame.promise().awaitedInFrame == Time::FrameCount();
        PopFrame();
        if (tookNoTime) {
            Await(NextFrame());
            return;
        }
    }
}

void RoutineTask::Stop() {
    // A second call skips this block, so a task is counted as stopped only once.
    if (!IsOver()) {
        Retire();
        Unlink();
        RoutineScheduler& scheduler = PerRun<RoutineScheduler>();
        scheduler.m_waits[m_place].isOver = true;
        ++scheduler.m_stoppedTasks;
    }
    // A coroutine cannot be destroyed while it executes, so for a running task this is left to the
    // `Stop` that ends `Resume` or `IsDue`.
    if (!m_running) DestroyFrames();
}

void RoutineTask::Unlink() {
    if (m_older) m_older->m_newer = m_newer;
    // With no newer neighbour this task is the list's head. Clearing the owner's flag with the
    // last one is what ends the loop in `StopAll`.
    if (m_newer) {
        m_newer->m_older = m_older;
    } else {
        PerRun<RoutineScheduler>().m_newest[m_owner.Id().slot] = m_older;
        if (!m_older) m_owner.m_hasRoutines = false;
    }
    m_older = m_newer = nullptr;
}

bool RoutineTask::IsDue() {
    if (IsOver()) return false;
    if (!m_condition) return true;

    // The condition is the routine's own code: it may stop the routine, or fail and so end it.
    bool tested = false;
    bool holds = false;
    m_running = true;
    Guarded([&] {
        holds = m_condition->m_test(*m_condition);
        tested = true;
    });
    m_running = false;
    if (!tested || IsOver()) Stop();
    return holds && !IsOver();
}

void RoutineTask::Await(const Wait& wait) {
    RoutineScheduler& scheduler = PerRun<RoutineScheduler>();
    RoutineScheduler::WaitRecord& record = scheduler.m_waits[m_place];
    record.kind = wait.m_kind;
    // An end-of-frame wait may end in this frame, unless the frame's end has been reached already.
    record.beganInFrame = wait.m_kind == Wait::Kind::EndOfFrame ? scheduler.LastEndedFrame() : Time::FrameCount();
    // `Seconds(0.5)` begun at 2.0 is due from 2.49999 on.
    record.deadline =
        (wait.m_kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.m_seconds - DeadlineSlack;
    // Only a condition is kept by pointer. The other kinds are copied into the record, so
    // `ResumeFrames` may pass a temporary `NextFrame`.
    m_condition = wait.m_kind == Wait::Kind::Condition ? &wait : nullptr;
}

void RoutineTask::Await(Routine& callee) {
    // The task now owns the frame. It has not run yet: the loop in `ResumeFrames` sees the new
    // innermost frame and starts it.
    const Routine::Frame frame = callee.Release();
    frame.promise() = {.task = this, .caller = m_innermost, .awaitedInFrame = Time::FrameCount()};
    m_innermost = frame;
}

void RoutineTask::PopFrame() { std::exchange(m_innermost, m_innermost.promise().caller).destroy(); }

// Goes from the innermost frame outwards, so a callee's locals are gone before those of the caller
// they may refer to.
void RoutineTask::DestroyFrames() {
    while (m_innermost) PopFrame();
}

void RoutineScheduler::StopAll(const Component& owner) {
    while (owner.m_hasRoutines) m_newest[owner.Id().slot]->Stop();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto made = std::make_unique<RoutineTask>(owner, std::move(routine));
    // The place and the record must exist before `Resume`, because the routine's first wait writes
    // to them.
    made->m_place = m_tasks.size();
    m_waits.emplace_back();  // As a new task's own fields stand.
    RoutineTask& task = *m_tasks.emplace_back(std::move(made));
    task.Resume();
    return RoutineHandle(task);
}

bool RoutineScheduler::MayBeDue(const WaitRecord& wait, bool atEndOfFrame) {
    if (wait.isOver || atEndOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
    if (wait.beganInFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::ScaledTime: return Time::Now() >= wait.deadline;
        case Wait::Kind::RealTime: return Time::RealNow() >= wait.deadline;
        default: return true;
    }
}

void RoutineScheduler::ResumeDue(bool atEndOfFrame) {
    // Set before any task runs, so that an end-of-frame wait begun within this pass lasts until
    // the next: begun earlier in frame 7 it records 6 and ends in 7, begun during the pass it
    // records 7 and is passed over.
    if (atEndOfFrame) m_lastEndedFrame = Time::FrameCount();
    const std::size_t count = m_tasks.size();  // Those started during the pass have had their turn.
    for (std::size_t i = 0; i < count; ++i) {
        if (!MayBeDue(m_waits[i], atEndOfFrame)) continue;
        RoutineTask& task = *m_tasks[i];
        if (task.IsDue()) task.Resume();
    }
    if (atEndOfFrame) ForgetFinished();
}

void RoutineScheduler::ForgetFinished() {
    // Of 8 tasks, 2 stopped ones are left alone and 3 are cleared away.
    if (m_stoppedTasks * 4 <= m_tasks.size()) return;
    m_stoppedTasks = 0;
    // Keeps the stopped tasks alive until both vectors are whole again. The others keep their
    // order, which is the order in which they are resumed.
    std::vector<std::unique_ptr<RoutineTask>> finished;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_waits[i].isOver) {
            finished.push_back(std::move(m_tasks[i]));
            continue;
        }
        if (kept != i) {
            m_tasks[kept] = std::move(m_tasks[i]);
            m_waits[kept] = m_waits[i];
            m_tasks[kept]->m_place = kept;
        }
        ++kept;
    }
    m_tasks.resize(kept);
    m_waits.resize(kept);
}

}  // namespace Engine
