#pragma once

#include <glm/mat4x4.hpp>

#include "engine/platform/gl/Cache.h"
#include "engine/platform/gl/Objects.h"
#include "engine/render/DrawList.h"

namespace Engine::Gl {

/// A texture on the graphics card, with its colours multiplied by their alpha so that edges filter cleanly.
struct LoadedTexture {
    explicit LoadedTexture(const Texture& texture);

    /// Sends the rows that have changed.
    void Update(const Texture& texture);
    /// Takes a rendered picture, of any size.
    void CopyFrom(const Target& target, Vec2i size);

    TextureObject object;
    std::uint32_t version = 0;  ///< Of the source; 0 before anything has been sent.
};

using TextureCache = Cache<Texture, LoadedTexture>;

/// Draws the batches of a `QuadList`, whose textures must be loaded already.
class QuadPainter {
public:
    explicit QuadPainter(TextureCache& textures);

    void Prepare(const QuadList& quads, const glm::mat4& toClip);
    void Draw(std::span<const QuadList::Batch> batches);

private:
    void GrowIndices(std::size_t quadCount);
    void Apply(const QuadStyle& style);

    TextureCache& m_textures;
    Program m_plain;
    Program m_textured;
    VertexArray m_layout;
    Buffer m_vertices;
    Buffer m_indices;
    std::size_t m_indexedQuads = 0;
};

}  // namespace Engine::Gl
