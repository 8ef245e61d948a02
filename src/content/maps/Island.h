#pragma once

#include "content/maps/MapLayout.h"
#include "content/maps/ThemeLook.h"

namespace Content {

/// The height of the sea: one level below the lowest land.
inline constexpr float SeaLevel = -5;

/// All of a map that never changes, as one mesh: land, roads, platforms, plants and the shallows around them.
Engine::SharedMesh IslandMesh(const MapLayout& map, const ThemeLook& look);
/// The ripples and flotsam on the open sea.
Engine::SharedMesh SeaMesh(const MapLayout& map, const ThemeLook& look);

}  // namespace Content
