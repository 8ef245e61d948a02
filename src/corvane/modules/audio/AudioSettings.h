/*
 * Groups the game's music and sound clips into one settings value, which
 * `AudioController::Initialise` copies into its per-run state.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Corvane {

// Both clips are also candidates for `AudioController::PlayRandomMusic`.
struct Music {
    Engine::AudioClip menuMusic;
    Engine::AudioClip gameMusic;
};

struct Sounds {
    // This and `enemyScreems` are lists that start out empty, so check the size before picking a
    // clip.
    std::vector<Engine::AudioClip> characterHit;
    Engine::AudioClip shotMinigun;
    Engine::AudioClip shotShotgun;
    Engine::AudioClip shotLavagun;
    Engine::AudioClip shotTesla;
    std::vector<Engine::AudioClip> enemyScreems;
    Engine::AudioClip enemyMeleeHit;
    Engine::AudioClip enemyShot;
    Engine::AudioClip enemySniperShoot;
    Engine::AudioClip jumpLanding;
    Engine::AudioClip bossScream;
    Engine::AudioClip punch1;
    Engine::AudioClip shoot2;
    Engine::AudioClip explode;
    Engine::AudioClip door;
    Engine::AudioClip complete;
    Engine::AudioClip chestOpen;
    Engine::AudioClip coinAppear;
    Engine::AudioClip coinPickUp;
    Engine::AudioClip cardPickUp;
    Engine::AudioClip buttonSound;
    Engine::AudioClip upgrade;
};

struct AudioSettings {
    Music music;
    Sounds sounds;
};

}  // namespace Corvane
