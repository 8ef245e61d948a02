#pragma once

#include "engine/core/Component.h"

/// The frame counter of test builds, in the bottom-right corner.
class FpsText : public Engine::Component {
public:
    float updateInterval = 1;  ///< Real seconds.

    /// The mean of the frames' rates in the last interval.
    float CurFps() const { return curFps; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    float accumulated = 0;
    float frames = 0;
    float timeRemaining = 0;
    float curFps = 60;
    double lastSample = 0;
};
