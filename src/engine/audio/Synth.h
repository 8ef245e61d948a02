#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// A value that slides from the start of a note to its end, by equal ratios: `440`, or `{880, 220}`.
struct Sweep {
    float from;
    float to;

    constexpr Sweep(float steady) : Sweep(steady, steady) {}  // NOLINT(google-explicit-constructor)
    constexpr Sweep(float start, float end) : from(start), to(end) {}
};

/// One layer of a sound: an oscillator through an envelope and filters, played once or as a line of notes.
/// Times are seconds and frequencies hertz.
struct Tone {
    Waveform wave = Waveform::Sine;
    Sweep hz = 440.0F;  ///< With `notes`, this is what A4 sounds as. Noise has no pitch.
    float at = 0;
    float seconds = 0.2F;  ///< Of each note.
    float volume = 1;

    float attack = 0.004F;
    float decay = 2;  ///< How the rest of the note falls away: 0 holds, 1 is a straight line, more is a pluck.

    Sweep lowPass = 0.0F;  ///< 0 is no filter.
    float highPass = 0;
    float vibrato = 0;  ///< The share of the pitch by which it wavers.
    float vibratoHz = 6;

    /// One word a step: a note such as "C4", "F#5" or "Bb2", a chord "C4+E4+G4", "x" for a note at `hz`, "-" to
    /// hold the last note a step longer, or "." to rest. "|" is ignored, to mark bars.
    std::string notes;
    float step = 0.1F;
    int repeats = 1;  ///< Of the whole line.
};

struct SoundDefinition {
    std::vector<Tone> tones;
    float peak = 0.5F;  ///< The whole is scaled so that its loudest sample is this, of a full scale of 1.
    float echo = 0;     ///< How much of the sound comes back, again and again. Below 1.
    float echoSeconds = 0.12F;
    /// Makes a seamless loop of this length: whatever rings past its end is heard at its start.
    float loopSeconds = 0;
};

namespace Synth {

inline constexpr int SampleRate = 44100;

/// A word that is not a note throws `std::invalid_argument`.
float Length(const SoundDefinition& sound);
/// Mono samples, the same on every call. It touches nothing else, so any thread may call it.
std::vector<float> Render(const SoundDefinition& sound);

}  // namespace Synth
}  // namespace Engine
