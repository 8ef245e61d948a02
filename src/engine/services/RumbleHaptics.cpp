/*
 * Finds a motor once, on construction, and plays each rumble on it; a device connected later is
 * not looked for.
 */
#include "engine/services/RumbleHaptics.h"

#include <SDL.h>

#include "engine/core/Math.h"

namespace Engine {

struct RumbleHaptics::Device {
    // Remembered so that the destructor quits the subsystem only if it was started here.
    bool subsystemStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* motor = nullptr;
};

RumbleHaptics::RumbleHaptics() : m_device(std::make_unique<Device>()) {
    const int count = m_device->subsystemStarted ? SDL_NumHaptics() : 0;
    for (int index = 0; index < count && !m_device->motor; ++index) {
        SDL_Haptic* candidate = SDL_HapticOpen(index);
        if (!candidate) continue;
        // A device may open and yet be unable to rumble; it is closed again and the search goes
        // on.
        if (SDL_HapticRumbleInit(candidate) == 0) {
            m_device->motor = candidate;
        } else {
            SDL_HapticClose(candidate);
        }
    }
}

RumbleHaptics::~RumbleHaptics() {
    // The motor is closed before the subsystem it belongs to.
    if (m_device->motor) SDL_HapticClose(m_device->motor);
    if (m_device->subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Rumble(float strength, float seconds) {
    // SDL takes whole milliseconds: 0.04 s becomes 40.
    const auto milliseconds = static_cast<Uint32>(RoundToInt(seconds * 1000));
    if (m_device->motor) SDL_HapticRumblePlay(m_device->motor, strength, milliseconds);
}

}  // namespace Engine
