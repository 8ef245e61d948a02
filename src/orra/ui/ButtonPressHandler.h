#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

/// Repeats an action for as long as its object is held down.
class ButtonPressHandler : public Engine::Component {
public:
    // Scaled seconds to the first call, and between the others.
    float startDelay = 0.2F;
    float repeatRate = 0.05F;

    void RegisterAction(Engine::Callback<> repeated) { action = std::move(repeated); }
    void PressLevelUpBtn() const { action(); }

private:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { StartRoutine(Repeat()); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { StopAllRoutines(); }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { StopAllRoutines(); }
    void OnDisable() override { StopAllRoutines(); }

    Engine::Routine Repeat() const;

    Engine::Callback<> action;
};
