#pragma once

#include "engine/core/Component.h"

/// Counts the real minutes played, and saves the total after every minute of game time.
class TimeHandler : public Engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    // Both clocks are doubles: summed in floats, they drift apart and a save falls just short of its minute.
    double _curT = 0;             ///< Scaled seconds since the last save.
    float _interval = 60;         ///< Scaled seconds between saves.
    int totalPlayTime_Start = 0;  ///< The minutes that were stored when this scene began.
    double playTime = 0;          ///< Real seconds since then.
};
