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

    /// Draws the scene as it stands, as one of a stream of frames: as finely as there is time for. It returns
    /// once the work is handed over, so that a processor that draws goes on with it while the game steps; the
    /// result is good from `AwaitFrame` until the next call.
    const Target& DrawFrame();
    /// Returns once the frame that `DrawFrame` began is drawn.
    void AwaitFrame();
    /// Draws the scene as it stands, at the best quality. The result is good until the next call.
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
    std::optional<Fence> m_frameDrawn;            ///< While a frame is being drawn in software.
    float m_handOverMilliseconds = 0;             ///< That the frame took before it was handed over.
    TextureCache m_textures;
    MeshPainter m_meshes;
    QuadPainter m_quads{m_textures};
    EdgeFilter m_edgeFilter;
    DrawList m_list;
    QuadList m_backdrop;
    std::optional<Targets> m_targets;
};

}  // namespace Engine::Gl
