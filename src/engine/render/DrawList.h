#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

// A frame as plain data, between the scene and the graphics back end. It points at meshes and textures
// without holding them, so it is good only until the scene next changes.

namespace Engine {

class Mesh;
class Texture;
struct Picture;

struct MeshInstance {
    const Mesh* mesh = nullptr;
    Pose pose;
    Colour tint;      ///< Multiplies the mesh's colours.
    float flash = 0;  ///< From 0 to 1, all white.
    Material material;
    bool scenery = false;  ///< Likely to look the same in the next frame.
};

struct QuadVertex {
    Vec3 position{};  ///< In the world; or on the screen in pixels from the bottom-left corner, with z 0.
    Vec2 uv{};        ///< From the texture's top-left corner.
    Colour32 colour;  ///< Multiplies the texture.
};

/// Four corners in order round the edge, either way: both sides show. Repeat the last for a triangle.
using Quad = std::array<QuadVertex, 4>;

/// How quads are drawn. They are never lit and hide nothing that is drawn after them.
struct QuadStyle {
    const Texture* texture = nullptr;  ///< None: plain colour.
    Blend blend = Blend::Alpha;
    /// In the world: lower orders are drawn first, and negative ones before the see-through meshes.
    int order = 0;
    bool onTop = false;        ///< In the world: not hidden by meshes in front of it.
    std::optional<Rect> clip;  ///< On the screen: nothing is drawn outside these pixels.

    bool operator==(const QuadStyle&) const = default;
};

/// Quads in the order of their adding. Neighbours of one style make one batch.
class QuadList {
public:
    struct Batch {
        QuadStyle style;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Add(const QuadStyle& style, const Quad& quad) { Add(style, {&quad, 1}); }
    void Add(const QuadStyle& style, std::span<const Quad> quads);
    void Clear();
    /// Puts the quads in the order of their styles' `order`, keeping that of equals.
    void SortByOrder();

    std::span<const Quad> Quads() const { return m_quads; }
    std::span<const Batch> Batches() const { return m_batches; }

private:
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::vector<Quad> m_unsortedQuads;  ///< Kept so that sorting does not allocate.
    std::vector<Batch> m_unsortedBatches;
};

/// What one camera sees.
struct WorldPass {
    CameraView view;
    bool finest = false;  ///< Always shows the finest meshes, as a picture that is drawn once does.
    std::vector<MeshInstance> meshes;
    QuadList quads;

    /// A strip from one point to another that faces the camera. `width` is in world units.
    void AddLine(Vec3 from, Vec3 to, float width, Colour colour, const QuadStyle& style = {});
};

struct DrawList {
    Vec2i size{};  ///< In pixels.
    Light light;
    std::optional<Backdrop> backdrop;  ///< None: transparent.
    std::vector<WorldPass> passes;     ///< Each is drawn over those before it.
    QuadList screen;                   ///< Over all of them.

    /// Replaces the contents with the scene as it stands, reusing the memory.
    void CollectScene();
    /// Replaces the contents with a picture's subject.
    void CollectPicture(const Picture& picture);
};

}  // namespace Engine
