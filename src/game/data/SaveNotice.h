#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {
class Text;
}

/// Tells the player when the save had to be recovered or cannot be written. Every scene has one, since
/// the start scene is gone before a sentence can be read. As a scene opens, it makes the save as it stands
/// the backup, so that damage to the save that nothing can notice in time costs at most one scene's play.
class SaveNotice : public Engine::Component {
public:
    Engine::ObjectRef banner;  ///< Active while there is something to say.
    Engine::Ref<Engine::Text> text;
    float recoverySeconds = 10;  ///< How long into the run a recovery is told of.

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};
