#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;

/// One started routine, with the routines that it awaits, and what the innermost of them waits for.
class RoutineTask : public Handled {
public:
    RoutineTask(Component& owner, Routine routine);
    ~RoutineTask() override;

    /// Runs up to the next wait, or to the end.
    void Resume();
    void Stop();
    bool IsOver() const { return !Id().IsLive(); }
    /// Once the scheduler has found that the time of its wait has come: whether the routine goes on, which is
    /// when it is not over and the condition that it may wait for holds.
    bool IsDue();

    void Await(const Wait& wait);
    void Await(Routine& callee);

private:
    friend class RoutineScheduler;

    void ResumeFrames();
    void PopFrame();
    void DestroyFrames();

    void Unlink();

    Component& m_owner;
    /// The owner's routines form a list from the newest, whose head the scheduler keeps.
    RoutineTask* m_older = nullptr;
    RoutineTask* m_newer = nullptr;
    std::size_t m_place = 0;  ///< Among the scheduler's tasks.
    Routine::Frame m_innermost;
    bool m_running = false;
    const Wait* m_condition = nullptr;  ///< Lives in the suspended frame.
};

/// Resumes the routines whose waits have ended, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops the owner's routines, the newest first.
    void StopAll(const Component& owner);
    void ResumeTimed() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }
    /// The frame whose end-of-frame pass has begun.
    std::uint64_t LastEndedFrame() const { return m_lastEndedFrame; }

private:
    friend class RoutineTask;

    /// When a task's wait may end. The scheduler keeps these side by side, apart from the tasks, and visits only
    /// the tasks whose time has come, so that a crowd of routines that wait costs little.
    struct WaitRecord {
        double deadline = 0;
        std::uint64_t beganInFrame = 0;
        Wait::Kind kind = Wait::Kind::NextFrame;
        bool isOver = false;  ///< Set when the task stops, so that the passes need not look at the task itself.
    };

    void ResumeDue(bool atEndOfFrame);
    /// Whether the wait's time has come, in the pass that is for end-of-frame waits or in the one for all others.
    static bool MayBeDue(const WaitRecord& wait, bool atEndOfFrame);
    /// Frees the stopped tasks once they are a quarter of all. Closing the gaps moves every task behind one, and
    /// tells each its new place; doing that every frame would touch a whole crowd of waiting tasks each frame.
    void ForgetFinished();

    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    std::vector<WaitRecord> m_waits;  ///< One for each task, in the same place.
    std::size_t m_stoppedTasks = 0;   ///< Of those in the list.
    /// The newest running task of each component that has one, by its handle's slot. It is kept here rather than
    /// in the component, since a frame never reads it.
    std::vector<RoutineTask*> m_newest;
    std::uint64_t m_lastEndedFrame = 0;
};

}  // namespace Engine
