/*
 * Adds up one rate per frame on the real clock and replaces the shown figure, which starts at 60,
 * whenever an interval is over.
 */
#include "game/data/FpsText.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

void FpsText::OnStart() {
    timeRemaining = updateInterval;
    lastSample = Time::RealNow();
}

void FpsText::OnUpdate() {
    const auto elapsed = static_cast<float>(Time::RealNow() - lastSample);
    if (elapsed <= 0) return;  // A frame that took no time has no rate.
    lastSample = Time::RealNow();
    frames += 1;
    timeRemaining -= elapsed;
    accumulated += 1 / elapsed;
    if (timeRemaining > 0) return;

    // Each frame counts alike, however long: 0.01 and 0.04 seconds give 100 and 25, so 62.5.
    curFps = accumulated / frames;
    accumulated = 0;
    frames = 0;
    timeRemaining = updateInterval;
}

void FpsText::OnGui() {
    const Vec2 screen = Screen::Current().Size();
    Gui::Label({screen.x - 50, screen.y - 60, 50, 20}, Fmt("<color=#ff0000><size=50>{0:.0f}</size></color>", curFps),
               {.fontSize = 20, .bold = true, .alignment = Anchor::TopRight, .border = 10});
}
