/*
 * Shows the seconds left in half-second steps, with cues for appearing, idling and hiding. SetTime
 * drops whatever still runs, so that two countdowns do not write the same text.
 */
#include "game/battle/waves/EnemySpawnCountdownUI.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/battle/Feedback.h"

using namespace Engine;

namespace {

constexpr float TickSeconds = 0.5F;
constexpr float AppearSeconds = 0.3F;

}  // namespace

// A short wave may end before the last countdown has hidden itself.
void EnemySpawnCountdownUI::SetTime(float seconds) {
    Object().SetActive(true);
    StopAllRoutines();
    StartRoutine(CountDown(seconds));
}

Routine EnemySpawnCountdownUI::CountDown(float seconds) {
    // A display that is hidden or on its way out has to appear again; one still in view just idles
    // on.
    if (trans->LocalScale().x < 0.5F || (cue_hide && cue_hide->IsPlaying())) {
        StartRoutine(Appear());
    } else {
        Feedback::Play(cue_idle);
    }

    timeText->SetText(Fmt("{0}", seconds));
    co_await Seconds(TickSeconds);
    while (seconds > 0) {
        seconds = std::max(seconds - TickSeconds, 0.0F);
        // Rounding up keeps a number for a whole second: from 3 the half-second steps read 3, 3,
        // 2, 2, 1, 1, 0.
        timeText->SetText(Fmt("{0}", std::ceil(seconds)));
        co_await Seconds(TickSeconds);
    }
    Feedback::Stop(cue_idle);
    Feedback::Play(cue_hide);
}

Routine EnemySpawnCountdownUI::Appear() {
    Feedback::Stop(cue_hide);
    Feedback::Play(cue_show);
    co_await Seconds(AppearSeconds);
    Feedback::Play(cue_idle);
}
