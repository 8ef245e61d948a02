#pragma once

#include "engine/core/SceneObject.h"

class UI_GameRoleCard;

namespace Content {

/// It lies over the battle screen's buttons, where it hides no tile, and the pointer goes through it.
UI_GameRoleCard& AddRoleCard(Engine::SceneObject& page);

}  // namespace Content
