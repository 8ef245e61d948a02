#pragma once

#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "game/data/RoleType.h"

namespace Content {

/// A unit of each hero type, in the order of `RoleType`. It stands on its origin, is about 7 tall and 4 wide,
/// and looks towards -z until it has a target.
const std::vector<Engine::Template>& HeroTemplates();

/// The whole figure with its weapon, at a model level from 1 to 3. Square, on a clear background.
Engine::Sprite HeroPortrait(RoleType type, int level = 1);
/// The head alone, for places too small for a portrait. Square, on a clear background.
Engine::Sprite HeroFace(RoleType type, int level = 1);
/// The colour that a hero is known by.
Engine::Colour HeroColour(RoleType type);

}  // namespace Content
