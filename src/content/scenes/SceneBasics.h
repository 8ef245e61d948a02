#pragma once

#include "engine/core/SceneObject.h"
#include "game/data/EBuildType.h"

namespace Content {

/// Adds what every scene carries: the tables, sound clips, build type, play-time counter, pools, tweens
/// and the save notice. They come first in the tree, so they are ready for the scene's own `OnCreate`s.
void AddSceneBasics(Engine::SceneObject& root, EBuildType buildType);

}  // namespace Content
