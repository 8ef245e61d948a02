#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. They move once a frame, by the frame time that the platform gives.
/// "Real" time is what passed while the game ran, as the player's watch says. "Scaled" time is the game's: each
/// frame counts as at most `LongestFrame`, multiplied by the time scale.
namespace Engine::Time {

/// The scaled time of one physics step.
inline constexpr float FixedDelta = 0.02F;
/// A longer frame counts as this long in scaled time: the game slows down rather than jumps. Real time counts it whole.
inline constexpr float LongestFrame = 0.1F;

float Delta();
float RealDelta();
/// Since the start of the run. Neither counts the time the app spent away from the player, running no frames.
double Now();
double RealNow();
/// Scaled time since the current scene was loaded.
double SinceSceneLoad();
std::uint64_t FrameCount();

float Scale();
/// Takes effect with the next frame; 0 pauses. It is kept across scene loads.
void SetScale(float scale);

/// Seconds since 1970-01-01 00:00 UTC: the date at which the run began, plus real time and the time away.
double UnixNow();

namespace Detail {
void StartAt(double unixTime);
void BeginFrame(float frameSeconds);
/// The app was out of the player's sight for so long, running no frames: only the date moves on.
void PassTimeAway(double seconds);
/// Takes one physics step out of the scaled time that has not been simulated, if there is that much.
bool TakeFixedStep();
void MarkSceneLoad();
}  // namespace Detail

}  // namespace Engine::Time
