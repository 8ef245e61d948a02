#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {
class Cue;
class Text;
}  // namespace Engine

/// Counts down the seconds before a wave.
class EnemySpawnCountdownUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> timeText;
    Engine::ObjectRef trans;  ///< Scaled to nothing while the display is hidden.
    // Optional.
    Engine::Ref<Engine::Cue> cue_show;
    Engine::Ref<Engine::Cue> cue_hide;
    Engine::Ref<Engine::Cue> cue_idle;

    void SetTime(float seconds);

private:
    Engine::Routine CountDown(float seconds);
    Engine::Routine Appear();
};
