#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Engine {

/// Why the player cannot see the game. Any one of them holds the frames.
enum class Absence : std::uint8_t {
    WindowUnseen,  ///< The window is hidden or minimised.
    Background,    ///< The system has sent the whole app to the background, as a phone does. The last.
};

/// The window's clock. It paces frames in real time, and runs none while the player cannot see the game, as a
/// phone's app stops in the background: on return the game goes on from the frame at which it stopped, and the
/// time away counts for nothing but the date.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : m_frameStart(start) {}

    /// What the platform says. Saying the same twice changes nothing.
    void SetAway(Absence absence, bool away, Clock::time_point now);
    bool IsAway() const;

    /// The real seconds that the frame now due stands for, or none while the game is away.
    std::optional<float> FrameSeconds() const;
    /// When the next frame is due at `rate` frames a second, after a frame that ended `now`, and takes it as the
    /// frame now due. Time lost to a slow frame is not made up.
    Clock::time_point NextFrame(int rate, Clock::time_point now);

private:
    Clock::time_point m_frameStart;  ///< When the frame now due was due.
    float m_frameSeconds = 0;
    std::array<bool, static_cast<std::size_t>(Absence::Background) + 1> m_absences{};  ///< By `Absence`.
    Clock::time_point m_awaySince;
};

}  // namespace Engine
