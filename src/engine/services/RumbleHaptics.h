#pragma once

#include <memory>

#include "engine/services/Haptics.h"

namespace Engine {

/// Vibrates the first device that can, such as a phone's own motor or a gamepad. Without one it does nothing.
class RumbleHaptics : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

private:
    struct Device;

    void Rumble(float strength, float seconds) override;

    std::unique_ptr<Device> m_device;
};

}  // namespace Engine
