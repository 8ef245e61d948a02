#pragma once

#include <string>

#include "content/maps/MapLayout.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace Content {

/// The whole battlefield of a map, with its managers for roads and tiles. It must stand at the world's origin.
Engine::Template MapTemplate(std::string name, MapLayout map);
/// The island of such a template on a clear background, under the template's name.
Engine::Sprite MapPicture(const Engine::Template& map);

}  // namespace Content
