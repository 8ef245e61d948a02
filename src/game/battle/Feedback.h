#pragma once

#include "engine/animation/Cue.h"

/// The battle's cues are all optional: these skip one that is absent.
namespace Feedback {

inline void Play(const Engine::Ref<Engine::Cue>& cue) {
    if (cue) cue->Play();
}

inline void Stop(const Engine::Ref<Engine::Cue>& cue) {
    if (cue && cue->IsPlaying()) cue->Stop();
}

inline void Reset(const Engine::Ref<Engine::Cue>& cue) {
    if (cue) cue->Reset();
}

/// Plays it from its beginning, whatever it was doing.
inline void Replay(const Engine::Ref<Engine::Cue>& cue) {
    Stop(cue);
    Reset(cue);
    Play(cue);
}

}  // namespace Feedback
