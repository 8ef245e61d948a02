#include "orra/ui/ButtonPressHandler.h"

#include "engine/core/Time.h"

using namespace Engine;

// Each wait runs to a due time, so that the rate does not sag by the frames' rounding.
Routine ButtonPressHandler::Repeat() const {
    for (double due = Time::Now() + startDelay;; due += repeatRate) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        PressLevelUpBtn();
    }
}
