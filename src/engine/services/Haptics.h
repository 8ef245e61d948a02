#pragma once

#include "engine/services/Service.h"

namespace Engine {

/// Vibration, where the device has it.
class Haptics : public Service<Haptics> {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// The short tap that goes with a button. Nothing while haptics are disabled.
    void LightImpact() {
        if (m_enabled) Rumble(0.35F, 0.04F);
    }

private:
    /// The strength is from 0 to 1.
    virtual void Rumble(float /*strength*/, float /*seconds*/) {}

    bool m_enabled = true;
};

/// For tests: `auto& haptics = Haptics::Use<RecordingHaptics>();`.
class RecordingHaptics : public Haptics {
public:
    int taps = 0;

private:
    void Rumble(float /*strength*/, float /*seconds*/) override { ++taps; }
};

}  // namespace Engine
