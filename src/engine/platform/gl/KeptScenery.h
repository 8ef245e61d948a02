#pragma once

#include <optional>

#include "engine/platform/gl/MeshPainter.h"
#include "engine/platform/gl/Objects.h"

namespace Engine::Gl {

/// The opaque scenery of a pass, drawn once and then laid into each frame with its depths for as long as it and
/// the view stay as they are. In software, laying it costs far less than drawing it anew, and it is much of what
/// a battle draws.
class KeptScenery {
public:
    KeptScenery();

    /// Into `world`, which is bound, has no samples and has just had its depths cleared. The meshes are prepared.
    void Draw(MeshPainter& meshes, const Target& world);
    /// Lets the picture go, while frames have samples and would not use it.
    void Forget() { m_pixels.reset(); }

private:
    Program m_program;
    VertexArray m_noAttributes;
    std::optional<Target> m_pixels;
    MeshPainter::SceneryLook m_look;
};

}  // namespace Engine::Gl
