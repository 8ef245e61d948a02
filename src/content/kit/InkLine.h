#pragma once

#include "engine/render/MeshRenderer.h"

namespace Content {

/// About a pixel, as the battle's camera sees it.
inline constexpr float BattleInkWidth = 0.12F;

/// Draws a dark line round the model's silhouette, and wherever one of its parts stands before another. It is the
/// rim of a shell `width` outside the mesh, turned inside out, so it doubles the triangles.
void AddInkLine(const Engine::MeshRenderer& model, float width);

}  // namespace Content
