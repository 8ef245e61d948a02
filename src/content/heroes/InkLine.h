#pragma once

#include "engine/render/Mesh.h"

namespace Content {

/// A dark shell, `width` outside the mesh and turned inside out. Drawn together with the mesh only its rim shows,
/// as a line round the silhouette and wherever one part stands before another.
Engine::SharedMesh InkLine(const Engine::Mesh& mesh, float width);

}  // namespace Content
