/*
 * Composes the two looping pieces of music and gathers them with the interface sounds into the one
 * AudioData that GameClips returns. A piece is a set of tones that run side by side, each with its
 * notes in a string. A note, a dot or a dash takes one step, a plus joins notes into a chord, and
 * a bar line takes no time. The parts of a piece therefore have to add up to the same number of
 * steps, which loopSeconds repeats as a product of step, eight and bars.
 */
#include <array>

#include "content/sounds/Instruments.h"
#include "content/sounds/SoundBank.h"
#include "engine/core/Strings.h"

using namespace Engine;
using namespace Instruments;
using enum Waveform;

namespace SoundBank {
namespace {

// Both pieces are written in eighth notes, eight to the bar.

Tone Bass(std::string notes, float step, float volume) {
    // A note lasts nine tenths of a step, so that a repeated note is struck afresh and does not
    // run into the one before.
    return {.wave = Triangle,
            .seconds = step * 0.9F,
            .volume = volume,
            .attack = 0.008F,
            .decay = 0.8F,
            .notes = std::move(notes),
            .step = step};
}

// Takes the pattern of a single bar and repeats it, so the string needs eight marks and the count
// has to be the number of bars in the piece.
Tone Shaker(std::string bar, float step, int bars, float volume) {
    return {.wave = Noise,
            .seconds = 0.05F,
            .volume = volume,
            .lowPass = 11000,
            .highPass = 6000,
            .notes = std::move(bar),
            .step = step,
            .repeats = bars};
}

/// A stroll in F major.
SoundDefinition MenuMusic() {
    // An eighth note of 0.3125 seconds makes 96 quarter notes a minute, and the loop lasts 0.3125
    // * 8 * 8 = 20 seconds.
    constexpr float Step = 0.3125F;
    constexpr int Bars = 8;
    const std::string tune =
        "A4 . C5 F5 - . E5 F5 | D5 - . A4 D5 - F5 . | F5 . D5 Bb4 - . C5 D5 | E5 - C5 . G4 - . . | "
        "A4 . C5 F5 - . G5 A5 | E5 - . C5 E5 - A5 . | G5 F5 D5 . E5 D5 C5 E5 | F5 - - . . . . .";
    // Plays the same string as the mallets, so a change to the tune reaches both.
    Tone glint = Chimes(tune, Step, 0.2F, 0.12F);
    glint.hz = 880;
    // The soft triangle chords move in steps of a whole bar, one chord for each of the eight bars.
    // Each lasts 8.6 eighths, so it still sounds for 0.6 of an eighth while the next one swells
    // in, and the harmony has no gap.
    return {.tones = {Mallets(tune, Step, 0.8F),
                      glint,
                      Mallets(". . A3+C4 . . . A3+F4 . | . . A3+D4 . . . A3+F4 . | . . Bb3+D4 . . . Bb3+F4 . | "
                              ". . G3+C4 . . . G3+E4 . | . . A3+C4 . . . A3+F4 . | . . A3+C4 . . . A3+E4 . | "
                              ". . Bb3+D4 . . . G3+E4 . | . . A3+C4 . F4 E4 C4 G4",
                              Step, 0.3F),
                      {.wave = Triangle,
                       .seconds = Step * 8.6F,
                       .volume = 0.1F,
                       .attack = 0.6F,
                       .decay = 0.5F,
                       .lowPass = 1400,
                       .notes = "F4+A4 F4+A4 D4+F4 E4+G4 F4+A4 E4+A4 D4+G4 F4+A4",
                       .step = Step * 8},
                      Bass("F2 - - . C3 - . . | D3 - - . A2 - . . | Bb2 - - . F2 - . . | C3 - - . G2 - . . | "
                           "F2 - - . C3 - . . | A2 - - . E3 - . . | Bb2 - - . C3 - . . | F2 - - . C3 - . .",
                           Step, 0.55F),
                      Shaker(". x . x . x x x", Step, Bars, 0.1F)},
            .peak = 0.3F,
            .echo = 0.22F,
            .echoSeconds = Step * 1.5F,
            .loopSeconds = Step * 8 * Bars};
}

/// A brisk march in A minor: a call, and an answer that climbs.
SoundDefinition BattleMusic() {
    // An eighth note of 0.235 seconds makes about 128 quarter notes a minute, and the loop lasts
    // 0.235 * 8 * 16 = 30.08 seconds.
    constexpr float Step = 0.235F;
    constexpr int Bars = 16;
    // Three bars that are heard twice, each time with a different fourth bar. With the eight bars
    // of the answer that makes the sixteen of the piece.
    const std::string call = "A4 . A4 C5 E5 - D5 C5 | A4 - . F4 A4 - C5 . | G4 . G4 C5 E5 - G5 E5 | ";
    const std::string tune = call + "D5 - B4 . G4 - . . | " + call + "D5 C5 B4 D5 G5 - . . | " +
                             "F5 - - E5 F5 - A5 . | G5 - - D5 B4 - D5 . | E5 - C5 E5 A5 - G5 . | E5 - - . . C5 D5 E5 | "
                             "F5 - - E5 D5 - F5 . | A5 - F5 . D5 - C5 . | B4 - E5 . G#5 - E5 . | B4 C5 B4 G#4 E4 - . .";
    // For A2 and E3 this gives "A2 . A2 E3 A2 . E3 A2 ", eight marks. The space at the end is
    // needed: the bars are joined as they are, and without it the last note would merge with the
    // first of the next bar.
    const auto bassBar = [](const char* root, const char* fifth) {
        return Fmt("{0} . {0} {1} {0} . {1} {0} ", root, fifth);
    };
    // The chord falls on the second, fourth and seventh eighth, mostly between the notes that
    // carry the beat. The closing space is needed here too.
    const auto chordBar = [](const char* chord) { return Fmt(". {0} . {0} . . {0} . ", chord); };
    // Each entry holds the root, the fifth and the chord in this order, which the loop below
    // unpacks by position. C and D minor take their fifth from below the root, which keeps the
    // bass between E2 and E3.
    const std::array<const char*, 3> am{"A2", "E3", "C4+E4"}, f{"F2", "C3", "C4+F4"}, c{"C3", "G2", "E4+G4"},
        g{"G2", "D3", "B3+D4"}, dm{"D3", "A2", "D4+F4"}, e{"E2", "B2", "G#3+E4"};
    std::string bass;
    std::string chords;
    // One entry for each of the sixteen bars, so a change to Bars needs a change here. The piece
    // ends on E major, whose G# pulls back to the A minor of the first bar when the loop starts
    // again.
    for (const auto& [root, fifth, chord] : {am, f, c, g, am, f, c, g, f, g, am, am, dm, dm, e, e}) {
        bass += bassBar(root, fifth);
        chords += chordBar(chord);
    }
    // The drum and the noise stroke have patterns of two bars and repeat Bars / 2 = 8 times, while
    // the shaker has one bar and repeats 16 times. An odd number of bars would leave those two a
    // bar short.
    return {.tones = {{.wave = Square,
                       .seconds = Step * 0.9F,
                       .volume = 0.26F,
                       .attack = 0.01F,
                       .decay = 1.1F,
                       .lowPass = {2600, 1100},
                       .vibrato = 0.003F,
                       .notes = tune,
                       .step = Step},
                      Mallets(chords, Step, 0.26F),
                      Bass(bass, Step, 0.55F),
                      {.hz = {150, 45},
                       .seconds = 0.14F,
                       .volume = 0.6F,
                       .attack = 0.002F,
                       .notes = "x . . . x . . . | x . . x x . . .",
                       .step = Step,
                       .repeats = Bars / 2},
                      {.wave = Noise,
                       .seconds = 0.12F,
                       .volume = 0.4F,
                       .attack = 0.001F,
                       .decay = 3,
                       .lowPass = 5000,
                       .highPass = 700,
                       .notes = ". . x . . . x . | . . x . . . x x",
                       .step = Step,
                       .repeats = Bars / 2},
                      Shaker("x x . x x x . x", Step, Bars, 0.12F)},
            .peak = 0.3F,
            .echo = 0.14F,
            .echoSeconds = Step * 1.5F,
            .loopSeconds = Step * 8 * Bars};
}

}  // namespace

// The clips are built on the first call and shared by all later ones, so the references stay good
// for the rest of the run. The list reads FireImpact, a constant of another source file, so the
// first call has to come after the constants there have been set up.
const AudioData& GameClips() {
    // Where a sound has two phrases, the delay of the second is counted from the steps of the
    // first. The chimes of UILevelUp wait for four mallet notes of 0.06 seconds, which is 0.24;
    // those of ui_reward_popup wait for two horn steps of 0.12. In game_ui_boss the last chord is
    // at step 6 of 0.15, so the second thump and the crash start at 0.9. Game_Skill_Roll loops
    // after its eight notes: 8 * 0.055 = 0.44 seconds.
    static const AudioData clips{
        .BgmMain = {"BgmMain", MenuMusic()},
        .BgmBattle = {"BgmBattle", BattleMusic()},
        .UIButton = {"UIButton",
                     {.tones = {Thump({520, 820}, 0.06F), Crash({5000, 2000}, 0.016F, 0.4F)}, .peak = 0.3F}},
        .UILevelUp = {"UILevelUp",
                      {.tones = {Mallets("F4 A4 C5 F5", 0.06F), Chimes("F5+A5+C6 F6", 0.08F, 0.5F, 0.5F, 0.24F)},
                       .peak = 0.42F,
                       .echo = 0.22F}},
        .ui_reward_popup = {"ui_reward_popup",
                            {.tones = {Horns("C4+F4 C4+G4 F4+A4+C5 - - - -", 0.12F, 0.4F),
                                       Chimes("F5 A5 C6 F6 A6 C7", 0.06F, 0.5F, 0.5F, 0.24F)},
                             .peak = 0.48F,
                             .echo = 0.25F}},
        .ui_efx_upgrade = {"ui_efx_upgrade",
                           {.tones = {{.wave = Triangle,
                                       .hz = {262, 1047},
                                       .seconds = 0.3F,
                                       .volume = 0.6F,
                                       .attack = 0.1F,
                                       .decay = 0.4F},
                                      Chimes("C6+G6", 0.1F, 0.5F, 0.6F, 0.28F)},
                            .peak = 0.4F,
                            .echo = 0.2F}},
        .Game_Skill_Roll = {"Game_Skill_Roll",
                            {.tones = {Mallets("C5 E5 G5 E5 D5 G5 A5 G5", 0.055F)},
                             .peak = 0.2F,
                             .loopSeconds = 0.44F}},
        .Game_Skill_Show = {"Game_Skill_Show",
                            {.tones = {Crash({7000, 2500}, 0.06F, 0.6F), Chimes("E5 B5", 0.04F, 0.28F)},
                             .peak = 0.33F}},
        .Game_Skill_Select = {"Game_Skill_Select",
                              {.tones = {Thump({220, 100}, 0.12F), Chimes("C5+G5 E5+C6 G5+E6+G6", 0.07F, 0.45F, 0.5F)},
                               .peak = 0.42F,
                               .echo = 0.25F}},
        .game_ui_boss = {"game_ui_boss",
                         {.tones = {Horns("A2+A3 - Bb2+Bb3 - A2+A3 - Eb3+A3+Eb4 - - - -", 0.15F),
                                    Thump({130, 40}, 0.4F, 2), Thump({130, 40}, 0.6F, 2, 0.9F),
                                    Crash({3500, 300}, 0.7F, 1.5F, 0.9F)},
                          .peak = 0.55F,
                          .echo = 0.2F}},
        .game_fire_hit = FireImpact};
    return clips;
}

}  // namespace SoundBank
