#pragma once

#include "engine/audio/AudioClip.h"
#include "game/data/AudioData.h"

/// The effects that cues play: `cue.sounds = {{SoundBank::MonsterPop}}`. They are balanced for volume 1.
namespace SoundBank {

extern const Engine::AudioClip ArcherShot, ArcherImpact;
extern const Engine::AudioClip ChainShot, ChainImpact;
extern const Engine::AudioClip CriticalShot, CriticalImpact;
extern const Engine::AudioClip FireShot, FireImpact;
extern const Engine::AudioClip ExplosiveShot, ExplosiveImpact;
extern const Engine::AudioClip IceShot, IceImpact;
extern const Engine::AudioClip RollBallShot, RollBallImpact;
extern const Engine::AudioClip ThrowShot, ThrowImpact;

extern const Engine::AudioClip MonsterPop, BossRoar;
extern const Engine::AudioClip Summon, LevelUp, SkillGain, PickUp, SetDown;
extern const Engine::AudioClip CrystalHit, CrystalBreak;
extern const Engine::AudioClip Victory, Defeat, RewardCell;

/// The music and the interface sounds, for `DataConfig`.
const AudioData& GameClips();

}  // namespace SoundBank
