#pragma once

#include "engine/core/Scenes.h"

// The three scenes. Each builds only what is its own: `AddSceneBasics` comes before it.
namespace Content {

Engine::SceneDefinition StartScene();
Engine::SceneDefinition MainScene();
Engine::SceneDefinition GameScene();

}  // namespace Content
