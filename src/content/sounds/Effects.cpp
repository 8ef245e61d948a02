/*
 * Describes the sounds of battle and reward as layers of synthesised tones, with no recorded
 * samples. Each clip has a name and a definition, in which a list of tones starts together unless
 * a tone has a delay, and peak sets how loud the mix is. Where a pair of numbers stands for a
 * pitch or a filter, the sound glides from the first to the second. The helpers such as Thump,
 * Crash and Chimes make tones too, so they mix freely with those written out here.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/SoundBank.h"

using namespace Engine;
using namespace Instruments;
using enum Waveform;

// Shots and impacts are heard many times a second, so they are short and much quieter than the rare events.
namespace SoundBank {

// The pitch falls by an octave, from 520 to 260, within 0.09 seconds; the whoosh outlasts it a
// little.
const AudioClip ArcherShot{
    "ArcherShot",
    {.tones = {{.wave = Triangle, .hz = {520, 260}, .seconds = 0.09F, .decay = 3}, Whoosh({7000, 2000}, 0.13F, 0.8F)},
     .peak = 0.18F}};
const AudioClip ArcherImpact{"ArcherImpact",
                             {.tones = {Thump({420, 170}, 0.06F), Crash({5000, 1200}, 0.04F, 0.8F)}, .peak = 0.18F}};

// At 55 swings a second the vibrato is too fast to follow as a wobble and is heard as a buzz.
// About nine swings fit into the 0.16 seconds.
const AudioClip ChainShot{
    "ChainShot",
    {.tones = {{.wave = Saw, .hz = {1300, 380}, .seconds = 0.16F, .lowPass = 4500, .vibrato = 0.2F, .vibratoHz = 55}},
     .peak = 0.14F}};
// The six steps of 0.02 seconds last 0.12 seconds, as long as the square tone. A crackle takes
// 0.018 seconds, less than a step, so even neighbouring ones stay apart.
const AudioClip ChainImpact{
    "ChainImpact",
    {.tones =
         {{.wave = Noise, .seconds = 0.018F, .lowPass = 8000, .highPass = 1800, .notes = "x x . x . x", .step = 0.02F},
          {.wave = Square,
           .hz = {700, 1100},
           .seconds = 0.12F,
           .volume = 0.3F,
           .lowPass = 3500,
           .vibrato = 0.3F,
           .vibratoHz = 70}},
     .peak = 0.16F}};

// The echo sets this shot apart from the others, which have none.
const AudioClip CriticalShot{
    "CriticalShot", {.tones = {Crash({9000, 900}, 0.17F), Thump({330, 90}, 0.1F, 0.7F)}, .peak = 0.26F, .echo = 0.14F}};
const AudioClip CriticalImpact{
    "CriticalImpact", {.tones = {Thump({300, 120}, 0.08F), Chimes("E6+B6", 0.1F, 0.14F, 0.25F)}, .peak = 0.22F}};

const AudioClip FireShot{"FireShot",
                         {.tones = {Whoosh({2400, 600}, 0.34F), Thump({140, 90}, 0.25F, 0.12F)}, .peak = 0.2F}};
const AudioClip FireImpact{"FireImpact",
                           {.tones = {Crash({2200, 500}, 0.16F),
                                      {.wave = Noise,
                                       .seconds = 0.012F,
                                       .volume = 0.25F,
                                       .highPass = 2500,
                                       .notes = "x . x x . . x",
                                       .step = 0.022F}},
                            .peak = 0.13F}};

const AudioClip ExplosiveShot{"ExplosiveShot",
                              {.tones = {Thump({260, 70}, 0.18F), Crash({2000, 300}, 0.14F, 1.5F)}, .peak = 0.3F}};
// The loudest of the shots and impacts, at a peak of 0.42, and with 0.55 seconds also the longest
// crash among them.
const AudioClip ExplosiveImpact{"ExplosiveImpact",
                                {.tones = {Crash({3200, 130}, 0.55F, 2.2F), Thump({150, 42}, 0.38F)}, .peak = 0.42F}};

const AudioClip IceShot{
    "IceShot", {.tones = {Chimes("B6 E7", 0.03F, 0.12F, 0.5F), Whoosh({9000, 5000}, 0.12F, 0.5F)}, .peak = 0.12F}};
// The four chimes start within 0.066 seconds, too close together to be heard as a tune; they blend
// into one shatter with the noise.
const AudioClip IceImpact{"IceImpact",
                          {.tones = {Chimes("G7 D7 A7 B6", 0.022F, 0.12F, 0.5F),
                                     {.wave = Noise, .seconds = 0.07F, .volume = 0.7F, .decay = 3, .highPass = 3000}},
                           .peak = 0.15F}};

// Both layers rise, the triangle from 110 to 210, as a ball does that gathers speed.
const AudioClip RollBallShot{
    "RollBallShot",
    {.tones = {Whoosh({500, 1400}, 0.3F, 2), {.wave = Triangle, .hz = {110, 210}, .seconds = 0.28F, .attack = 0.04F}},
     .peak = 0.25F}};
const AudioClip RollBallImpact{
    "RollBallImpact",
    {.tones = {Thump({190, 75}, 0.14F), Mallets("G4 C4", 0.035F, 0.5F), Crash({1600, 400}, 0.08F)}, .peak = 0.3F}};

const AudioClip ThrowShot{
    "ThrowShot",
    {.tones = {Whoosh({900, 3200}, 0.2F), {.hz = {300, 620}, .seconds = 0.16F, .volume = 0.2F, .attack = 0.04F}},
     .peak = 0.18F}};
const AudioClip ThrowImpact{"ThrowImpact",
                            {.tones = {Crash({4200, 300}, 0.3F, 1.6F), Thump({230, 65}, 0.2F)}, .peak = 0.32F}};

// The pitch nearly triples in 0.08 seconds, which makes the pop; the crash of 0.025 seconds only
// gives it an edge.
const AudioClip MonsterPop{
    "MonsterPop",
    {.tones = {{.hz = {330, 980}, .seconds = 0.08F, .decay = 1}, Crash({3000, 1000}, 0.025F, 0.6F)}, .peak = 0.22F}};
// Two saws that are not in tune with each other sink by about an octave. Their vibratos run at 27
// and 33 swings a second, so they never settle into one steady beat and the roar stays rough. The
// low-pass closes as the pitch falls, which darkens the end.
const AudioClip BossRoar{"BossRoar",
                         {.tones = {{.wave = Saw,
                                     .hz = {125, 62},
                                     .seconds = 1,
                                     .attack = 0.1F,
                                     .decay = 0.9F,
                                     .lowPass = {1500, 350},
                                     .vibrato = 0.12F,
                                     .vibratoHz = 27},
                                    {.wave = Saw,
                                     .hz = {183, 88},
                                     .seconds = 0.9F,
                                     .volume = 0.6F,
                                     .attack = 0.1F,
                                     .decay = 1,
                                     .lowPass = {1200, 300},
                                     .vibrato = 0.1F,
                                     .vibratoHz = 33},
                                    Whoosh({1400, 400}, 1, 1.8F)},
                          .peak = 0.5F}};

const AudioClip Summon{"Summon",
                       {.tones = {Whoosh({700, 6000}, 0.22F, 0.6F), Chimes("G4 C5 E5 G5+C6", 0.055F, 0.35F),
                                  Thump({180, 80}, 0.14F, 1, 0.165F)},
                        .peak = 0.4F,
                        .echo = 0.2F}};
// The chimes wait 0.24 seconds, which is three steps of 0.08, and so enter with the held chord of
// the horns.
const AudioClip LevelUp{
    "LevelUp",
    {.tones = {Horns("G4 C5 E5 C5+G5 - - - -", 0.08F, 0.6F), Chimes("C6 E6 G6 C7", 0.05F, 0.4F, 0.4F, 0.24F)},
     .peak = 0.42F,
     .echo = 0.2F}};
const AudioClip SkillGain{"SkillGain",
                          {.tones = {Chimes("D5 A5 D6 F#6 A6", 0.05F, 0.35F)}, .peak = 0.3F, .echo = 0.3F}};
// Rises in pitch, where SetDown falls, so the two are heard as a pair.
const AudioClip PickUp{"PickUp",
                       {.tones = {{.wave = Triangle, .hz = {340, 720}, .seconds = 0.11F, .decay = 1}}, .peak = 0.3F}};
const AudioClip SetDown{"SetDown", {.tones = {Thump({330, 120}, 0.13F), Crash({1500, 400}, 0.07F)}, .peak = 0.38F}};

// A5 and Bb5 are a semitone apart, and their clash makes the hit sound like damage and not like a
// reward.
const AudioClip CrystalHit{
    "CrystalHit",
    {.tones = {Chimes("A5+Bb5+E6", 0.1F, 0.5F, 0.4F), Thump({200, 70}, 0.2F), Crash({8000, 2500}, 0.07F, 0.6F)},
     .peak = 0.45F}};
// Twelve steps of 0.05 seconds, with more rests towards the end, so the shards seem to thin out.
// The last one falls at 0.55 seconds, while the crash still sounds.
const AudioClip CrystalBreak{"CrystalBreak",
                             {.tones = {Crash({11000, 900}, 0.8F, 1.4F), Thump({140, 38}, 0.6F),
                                        Chimes("E7+Bb6 C7 F#7 A6 Eb7 . G6 C#7 . E6 . Bb5", 0.05F, 0.3F, 0.35F)},
                              .peak = 0.55F,
                              .echo = 0.25F}};

// The final chord of the horns is at step 9, or 0.99 seconds, together with the last C3 of the
// mallets. The chimes are delayed by 1 second to meet it. The echo of 0.165 seconds is one and a
// half steps.
const AudioClip Victory{
    "Victory",
    {.tones = {Horns("E4+C5 . G4+E5 C5+G5 - . A4+F5 C5+A5 D5+B5 E5+G5+C6 - - - - - - -", 0.11F, 0.5F),
               Mallets("C3 . . C3 . . F3 . G3 C3 - - - -", 0.11F),
               Chimes("C6 E6 G6 C7 G6 C7 E7", 0.07F, 0.5F, 0.35F, 1)},
     .peak = 0.55F,
     .echo = 0.22F,
     .echoSeconds = 0.165F}};
// Horns and mallets share a step of 0.19 seconds and reach the closing A minor chord together at
// step 6. The echo lasts one step, so it falls on the beat.
const AudioClip Defeat{"Defeat",
                       {.tones = {Horns("C4+E4 - B3+D4 - G#3+B3 - E3+A3+C4 - - - -", 0.19F, 0.5F),
                                  Mallets("A2 - F2 - E2 - A2 - - -", 0.19F)},
                        .peak = 0.45F,
                        .echo = 0.2F,
                        .echoSeconds = 0.19F}};
// Kept to two quick notes, because a cell plays it each time its show cue runs, and a page may
// have many cells.
const AudioClip RewardCell{"RewardCell",
                           {.tones = {Chimes("G5 D6", 0.05F, 0.22F), Thump({300, 600}, 0.05F, 0.6F)}, .peak = 0.3F}};

}  // namespace SoundBank
