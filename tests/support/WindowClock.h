#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "engine/platform/FramePacer.h"

/// The window's frame loop at 60 frames a second, on a clock of the test's own on which a frame takes no time.
/// It runs the frames that the window would, through the test's own stepping.
class WindowClock {
public:
    using Clock = Engine::FramePacer::Clock;

    explicit WindowClock(std::function<void(float frameSeconds)> step) : m_step(std::move(step)) {}

    /// Lets that much time pass, and answers how many frames ran in it.
    int Pass(std::chrono::duration<double> span) {
        int frames = 0;
        for (const Clock::time_point end = now + std::chrono::duration_cast<Clock::duration>(span); now < end;) {
            if (const std::optional<float> seconds = pacer.FrameSeconds()) {
                m_step(*seconds);
                ++frames;
                now = pacer.NextFrame(60, now);
            } else {
                now += std::chrono::milliseconds(250);  // The window waits for an event this long at most.
            }
        }
        return frames;
    }

    void SetAway(Engine::Absence absence, bool away) { pacer.SetAway(absence, away, now); }

    Clock::time_point now{};
    Engine::FramePacer pacer{now};

private:
    std::function<void(float)> m_step;
};
