#pragma once

#include <string>
#include <utility>

#include "engine/audio/Synth.h"

/// The tones that several sounds are made of. Times are seconds and frequencies hertz.
namespace Instruments {

/// A low knock that drops in pitch: the body of a hit.
inline Engine::Tone Thump(Engine::Sweep hz, float seconds, float volume = 1, float at = 0) {
    return {.hz = hz, .at = at, .seconds = seconds, .volume = volume, .attack = 0.002F};
}

/// Noise that starts at once and darkens: a crack, a splash or a blast.
inline Engine::Tone Crash(Engine::Sweep lowPass, float seconds, float volume = 1, float at = 0) {
    return {.wave = Engine::Waveform::Noise,
            .at = at,
            .seconds = seconds,
            .volume = volume,
            .attack = 0.001F,
            .decay = 2.5F,
            .lowPass = lowPass};
}

/// Noise that swells and dies: something through the air.
inline Engine::Tone Whoosh(Engine::Sweep lowPass, float seconds, float volume = 1) {
    return {.wave = Engine::Waveform::Noise,
            .seconds = seconds,
            .volume = volume,
            .attack = seconds * 0.35F,
            .decay = 1.5F,
            .lowPass = lowPass,
            .highPass = 250};
}

/// Clear notes that ring on into one another.
inline Engine::Tone Chimes(std::string notes, float step, float ring, float volume = 1, float at = 0) {
    return {.at = at, .seconds = ring, .volume = volume, .decay = 3, .notes = std::move(notes), .step = step};
}

/// Short, woody notes.
inline Engine::Tone Mallets(std::string notes, float step, float volume = 1, int repeats = 1) {
    return {.wave = Engine::Waveform::Triangle,
            .seconds = step * 1.6F,
            .volume = volume,
            .decay = 2.5F,
            .lowPass = {5000, 1200},
            .notes = std::move(notes),
            .step = step,
            .repeats = repeats};
}

/// Held, brassy notes.
inline Engine::Tone Horns(std::string notes, float step, float volume = 1) {
    return {.wave = Engine::Waveform::Saw,
            .seconds = step * 0.95F,
            .volume = volume,
            .attack = 0.02F,
            .decay = 0.6F,
            .lowPass = {2600, 1100},
            .vibrato = 0.004F,
            .notes = std::move(notes),
            .step = step};
}

}  // namespace Instruments
