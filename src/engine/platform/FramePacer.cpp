#include "engine/platform/FramePacer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace Engine {

void FramePacer::SetAway(Absence absence, bool away, Clock::time_point now) {
    const bool wasAway = IsAway();
    m_absences[static_cast<std::size_t>(absence)] = away;
    if (IsAway() == wasAway) return;
    if (away) {
        m_awaySince = now;
        return;
    }
    // The frames go on as if the time away had not been: the frame that was due is still due, and no later one.
    const Clock::duration gone = std::max(now - m_awaySince, Clock::duration::zero());
    m_frameStart += gone;
    Time::Detail::PassTimeAway(std::chrono::duration<double>(gone).count());
}

bool FramePacer::IsAway() const {
    return std::ranges::any_of(m_absences, [](bool away) { return away; });
}

std::optional<float> FramePacer::FrameSeconds() const {
    if (IsAway()) return std::nullopt;
    return m_frameSeconds;
}

FramePacer::Clock::time_point FramePacer::NextFrame(int rate, Clock::time_point now) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : Screen{}.targetFrameRate);
    const Clock::time_point due = std::max(m_frameStart + period, now);
    m_frameSeconds = std::chrono::duration<float>(due - m_frameStart).count();
    m_frameStart = due;
    return due;
}

}  // namespace Engine
