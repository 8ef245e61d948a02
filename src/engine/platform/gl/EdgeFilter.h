#pragma once

#include "engine/platform/gl/Objects.h"

namespace Engine::Gl {

/// Smooths the edges of a finished picture by blurring along them: softer than multisampling, and far
/// cheaper without a graphics card.
class EdgeFilter {
public:
    EdgeFilter();

    /// The targets are of one size, and have no samples.
    void Apply(const Target& from, const Target& to) const;

private:
    Program m_program;
    VertexArray m_noAttributes;
};

}  // namespace Engine::Gl
