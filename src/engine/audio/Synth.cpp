/*
 * Renders a sound definition to mono samples. `NotesOf` turns each tone into timed notes, and
 * `AddNote` runs each through an oscillator, filters and an envelope into one shared buffer.
 * `RingingLength` sizes that buffer beforehand from the same notes, so that their starts lie
 * inside it. Echo comes next, then the folding of a loop, which needs the echo tails, and last the
 * scaling, as the peak is known only once all is summed.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace Engine::Synth {
namespace {

constexpr float Rate = SampleRate;
/// Every note fades out over at least this long, or its end would click.
constexpr float Release = 0.012F;
/// Echoes are followed until they are this faint.
constexpr float FaintestEcho = 0.02F;
/// Samples between updates of pitch, filter and envelope.
constexpr std::size_t BlockSize = 32;

struct Note {
    float at = 0;
    float seconds = 0;
    float pitch = 1;  ///< A factor of the tone's frequency.
};

std::size_t ToSamples(float seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
    }
    return words;
}

float PitchOf(std::string_view name) {
    if (name == "x") return 1;
    // A letter's index is its semitones above C, with spaces for the black keys: E is 4, F is 5.
    constexpr std::string_view Scale = "C D EF G A B";
    const std::size_t letter = Scale.find(name.front());
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || name.size() != (accidental == 0 ? 2U : 3U) || octave < 0 || octave > 9) {
        throw std::invalid_argument(Fmt("\"{}\" is not a note", name));
    }
    // Semitones from A4, whose letter has index 9: "C4" gives -9, a factor of 0.595, and "Bb2"
    // gives 11 - 9 - 1 - 24 = -23.
    const int fromA4 = static_cast<int>(letter) - 9 + accidental + 12 * (octave - 4);
    return std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<Note> NotesOf(const Tone& tone) {
    if (tone.notes.empty()) return {{tone.at, tone.seconds}};

    const auto words = Words(tone.notes, ' ');
    std::vector<Note> notes;
    std::size_t lastChord = 0;
    float steps = 0;
    for (int lap = 0; lap < tone.repeats; ++lap) {
        for (const std::string_view word : words) {
            if (word == "|") continue;
            if (word == "-") {
                // Lengthens the whole last chord, even after a rest or from the lap before; with
                // no note yet it does nothing.
                for (std::size_t i = lastChord; i < notes.size(); ++i) notes[i].seconds += tone.step;
            } else if (word != ".") {
                lastChord = notes.size();
                for (const std::string_view name : Words(word, '+')) {
                    notes.push_back({tone.at + steps * tone.step, tone.seconds, PitchOf(name)});
                }
            }
            ++steps;
        }
    }
    return notes;
}

float At(Sweep sweep, float progress) {
    // {880, 220} is at 440 halfway. The steady case also keeps a sweep of 0 from dividing by 0.
    return sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, progress);
}

float Envelope(const Tone& tone, float time, float seconds) {
    const float left = std::max(seconds - time, 0.0F);
    // After the attack the note falls from 1 to 0. With 0.2 seconds, an attack of 0.004 and a
    // decay of 2, time 0.102 has 0.098 of 0.196 left: 0.5 squared, so 0.25.
    const float rise = time < tone.attack ? time / tone.attack : std::pow(left / (seconds - tone.attack), tone.decay);
    return left > 0 ? tone.volume * rise * std::min(left / Release, 1.0F) : 0;
}

class Oscillator {
public:
    Oscillator(Waveform wave, std::uint64_t seed) : m_wave(wave), m_noise(seed) {}

    /// `pace` is cycles a sample.
    float Next(float pace) {
        m_phase += pace;
        // One subtraction is enough, as `AddNote` keeps the pace to 0.5 at most.
        if (m_phase >= 1) m_phase -= 1;
        switch (m_wave) {
            case Waveform::Sine: return std::sin(2 * Pi * m_phase);
            case Waveform::Triangle: return 4 * std::abs(m_phase - 0.5F) - 1;
            // The slopes of two saws half a cycle apart cancel: phase 0.25 gives -0.5 - 0.5 = -1,
            // and 0.75 gives 1.
            case Waveform::Square: return Saw(m_phase, pace) - Saw(m_phase + (m_phase < 0.5F ? 0.5F : -0.5F), pace);
            case Waveform::Saw: return Saw(m_phase, pace);
            case Waveform::Noise: return m_noise.Range(-1.0F, 1.0F);
        }
        return 0;
    }

private:
    /// Its jump is rounded over two samples, which keeps high notes from aliasing.
    static float Saw(float phase, float pace) {
        const float after = std::max(1 - phase / pace, 0.0F);
        const float before = std::max(1 - (1 - phase) / pace, 0.0F);
        // The corrections count only within a sample of the jump: with a pace of 0.1, phase 0.95
        // gives 0.9 - 0.25 = 0.65, and both sides meet at 0.
        return 2 * phase - 1 + after * after - before * before;
    }

    Waveform m_wave;
    float m_phase = 0;
    RandomStream m_noise;
};

/// The share of the way that a one-pole filter goes towards its input each sample.
float FilterShare(float cutoffHz) { return 1 - std::exp(-2 * Pi * cutoffHz / Rate); }

void AddNote(const Tone& tone, const Note& note, std::vector<float>& samples) {
    const std::size_t first = ToSamples(note.at);
    // Start and length are rounded separately, so their sum can pass the buffer's end by a sample.
    const std::size_t count = std::min(ToSamples(note.seconds), samples.size() - first);
    const float highShare = FilterShare(tone.highPass);
    Oscillator oscillator(tone.wave, first);
    std::array<float, 2> low{};  // Two poles in a row.
    float rumble = 0;
    float gain = 0;

    for (std::size_t block = 0; block < count; block += BlockSize) {
        const std::size_t end = std::min(block + BlockSize, count);
        // Controls are taken at the block's end and the gain climbs there in even steps, so it
        // does not jump between blocks.
        const float time = static_cast<float>(end) / Rate;
        const float progress = time / note.seconds;
        const float waver = 1 + tone.vibrato * std::sin(2 * Pi * tone.vibratoHz * time);
        const float pace = std::min(At(tone.hz, progress) * note.pitch * waver / Rate, 0.5F);
        const float lowShare = tone.lowPass.from > 0 ? FilterShare(At(tone.lowPass, progress)) : 1;
        const float gainStep = (Envelope(tone, time, note.seconds) - gain) / static_cast<float>(end - block);
        for (std::size_t i = block; i < end; ++i) {
            low[0] += (oscillator.Next(pace) - low[0]) * lowShare;
            low[1] += (low[0] - low[1]) * lowShare;
            // Follows the slow part of the signal, which is then subtracted; a `highPass` of 0
            // gives a share of 0 and removes nothing.
            rumble += (low[1] - rumble) * highShare;
            gain += gainStep;
            samples[first + i] += (low[1] - rumble) * gain;
        }
    }
}

/// Until the last note and its echoes are over.
float RingingLength(const SoundDefinition& sound) {
    float length = 0;
    for (const Tone& tone : sound.tones) {
        for (const Note& note : NotesOf(tone)) length = std::max(length, note.at + note.seconds);
    }
    // The repeats needed to fade to 0.02: an echo of 0.5 gives 3.91 / 0.69 = 5.6, so 6.
    const float echoes = sound.echo > 0 ? std::ceil(std::log(FaintestEcho) / std::log(sound.echo)) : 0;
    return length + echoes * sound.echoSeconds;
}

void AddEcho(const SoundDefinition& sound, std::vector<float>& samples) {
    const std::size_t delay = ToSamples(sound.echoSeconds);
    // Going forwards in place, this reads samples that already hold their own echoes, so one pass
    // yields 0.5, 0.25, 0.125 and so on.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * sound.echo;
}

void FoldIntoLoop(std::size_t length, std::vector<float>& samples) {
    // The remainder lets a tail longer than the loop wrap several times. A sound shorter than the
    // loop is padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void ScaleToPeak(float peak, std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

float Length(const SoundDefinition& sound) {
    // Worked out even for a loop, as this parses the notes and so throws for a bad word.
    const float ringing = RingingLength(sound);
    return sound.loopSeconds > 0 ? sound.loopSeconds : ringing;
}

std::vector<float> Render(const SoundDefinition& sound) {
    std::vector<float> samples(ToSamples(RingingLength(sound)));
    for (const Tone& tone : sound.tones) {
        for (const Note& note : NotesOf(tone)) AddNote(tone, note, samples);
    }
    if (sound.echo > 0) AddEcho(sound, samples);
    if (sound.loopSeconds > 0) FoldIntoLoop(ToSamples(sound.loopSeconds), samples);
    ScaleToPeak(sound.peak, samples);
    return samples;
}

}  // namespace Engine::Synth
