#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

// All that a finger could be aimed at. Whether it would get there is for `Finger::Reach` to say.
namespace Playtest {

/// Everything on the pages that are shown which takes a tap.
std::vector<Engine::ObjectRef> ShownControls();
/// The battle's tiles, empty ones too.
std::vector<Engine::ObjectRef> Tiles();

}  // namespace Playtest
