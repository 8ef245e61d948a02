#pragma once

#include "content/maps/MapLayout.h"
#include "engine/core/SceneObject.h"

// The parts of a map that the rules work with. Each function adds one child to `parent`, which must stand
// at the world's origin.

namespace Content {

/// With its trigger, its solid ground and its range icons.
void AddRoadCell(Engine::SceneObject& parent, const MapCell& cell);
/// A platform with its three grounds, and the tile that starts on it.
void AddPlatform(Engine::SceneObject& parent, const MapCell& cell);
void AddCrystal(Engine::SceneObject& parent, const MapCell& cell);
/// The portal and its countdown. Monsters leave it towards `heading`.
void AddSpawner(Engine::SceneObject& parent, const MapCell& cell, Engine::Vec2i heading);

}  // namespace Content
