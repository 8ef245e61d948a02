#pragma once

#include <optional>

#include "engine/platform/SmoothingGovernor.h"
#include "engine/platform/gl/EdgeFilter.h"
#include "engine/platform/gl/MeshPainter.h"
#include "engine/platform/gl/QuadPainter.h"

namespace Engine::Gl {

/// Turns draw lists into pixels.
class Renderer {
public:
    Renderer();

    // Both draw the scene as it stands. The result is good until the next call.

    /// As one of a stream of frames: as finely as there is time for.
    const Target& DrawFrame();
    const Target& DrawStill() { return DrawScene(true); }

private:
    /// Only the world's edges are smoothed. The screen's quads have soft edges of their own, and go on top.
    struct Targets {
        Targets(Vec2i size, bool withSamples);

        bool multisampled;
        Target world;
        Target result;
    };

    const Target& DrawScene(bool multisampled);
    void LoadTextures(const QuadList& quads);
    void RenderPicture(const Picture& picture, LoadedTexture& texture);
    void Draw(const DrawList& list, const Targets& targets);
    void DrawPass(const WorldPass& pass, const Light& light, const std::optional<Backdrop>& backdrop);
    void DrawBackdrop(const Backdrop& backdrop);

    std::optional<SmoothingGovernor> m_governor;  ///< None with a graphics card.
    TextureCache m_textures;
    MeshPainter m_meshes;
    QuadPainter m_quads{m_textures};
    EdgeFilter m_edgeFilter;
    DrawList m_list;
    QuadList m_backdrop;
    std::optional<Targets> m_targets;
};

}  // namespace Engine::Gl
