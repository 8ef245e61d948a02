#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

struct WorldPass;

/// Thin lines over the world, for a developer's eyes.
namespace DebugLines {

/// Shows for that much scaled time, and at least in this frame.
void Draw(Vec3 from, Vec3 to, Colour colour = Colours::White, float seconds = 0);
/// How many are showing.
int Count();

namespace Detail {
void AddTo(WorldPass& pass);
}

}  // namespace DebugLines
}  // namespace Engine
