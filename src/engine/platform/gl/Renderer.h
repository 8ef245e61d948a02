#pragma once

#include <optional>

#include "engine/platform/gl/MeshPainter.h"
#include "engine/platform/gl/QuadPainter.h"

namespace Engine::Gl {

/// Turns draw lists into pixels.
class Renderer {
public:
    /// Draws the scene as it stands. The result is good until the next call.
    const Target& DrawScene();

private:
    /// The world is drawn with several samples to a pixel. The screen's quads have soft edges of their own,
    /// and go on top of the resolved picture at a fraction of the cost.
    struct Targets {
        explicit Targets(Vec2i size);

        Target world;
        Target result;
    };

    void LoadTextures(const QuadList& quads);
    void RenderPicture(const Picture& picture, LoadedTexture& texture);
    void Draw(const DrawList& list, const Targets& targets);
    void DrawPass(const WorldPass& pass, const Light& light, const std::optional<Backdrop>& backdrop);
    void DrawBackdrop(const Backdrop& backdrop);

    TextureCache m_textures;
    MeshPainter m_meshes;
    QuadPainter m_quads{m_textures};
    DrawList m_list;
    QuadList m_backdrop;
    std::optional<Targets> m_targets;
};

}  // namespace Engine::Gl
