#pragma once

#include "engine/core/SceneObject.h"

class LevelManager;

namespace Content {

/// The world half of the battle scene: its managers, units and camera. The map, which brings its own light and
/// sea, follows when the battle starts. The caller gives the returned manager its pages.
LevelManager& AddBattlefield(Engine::SceneObject& root);

}  // namespace Content
