#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/platform/gl/Cache.h"
#include "engine/platform/gl/Objects.h"
#include "engine/render/DrawList.h"

namespace Engine::Gl {

/// Draws a pass's meshes, with one call for each run of instances of the same mesh.
class MeshPainter {
public:
    /// An instance as the shader takes it.
    struct Attributes {
        Vec4 positionAndFlash;
        Vec4 rotation;
        Vec4 scaleAndLook;  ///< The look: 1 where it is unlit, and 2 more where it adds light.
        Colour tint;

        bool operator==(const Attributes&) const = default;
    };

    /// All that decides the pixels and depths of the opaque scenery: equal looks draw it alike.
    struct SceneryLook {
        std::vector<std::uint32_t> meshes;  ///< By rank, in the order of drawing.
        std::vector<Attributes> instances;
        glm::mat4 worldToClip{};
        std::array<Vec4, 4> light{};

        bool operator==(const SceneryLook&) const = default;
    };

    MeshPainter();

    /// Sorts and uploads the instances, which must stay as they are until they have been drawn. Only where
    /// the scenery is kept does it come apart, since the order decides between faces at the same depth.
    void Prepare(const WorldPass& pass, const Light& light, const glm::mat4& worldToClip, bool keepsScenery);
    bool HasScenery() const { return m_sceneryCount > 0; }
    const SceneryLook& Scenery() const { return m_scenery; }
    /// The opaque instances that are kept as scenery, then all the other opaque ones.
    void DrawScenery() { Draw(0, m_sceneryCount); }
    void DrawOtherOpaque() { Draw(m_sceneryCount, m_opaqueCount); }
    /// From back to front.
    void DrawSeeThrough() { Draw(m_opaqueCount, m_order.size()); }

private:
    struct Geometry {
        explicit Geometry(const Mesh& mesh);

        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        std::uint32_t rank = 0;  ///< Orders the meshes among themselves without their addresses.
    };

    struct Entry {
        const MeshInstance* instance;
        const Geometry* geometry;
        bool seeThrough;
        bool moving;     ///< False only for opaque scenery that is being kept.
        float nearness;  ///< 0 for all that are opaque.
        bool mirrored;
    };

    void Sort(const WorldPass& pass, bool keepsScenery);
    void Draw(std::size_t first, std::size_t end);

    Program m_program;
    Cache<Mesh, Geometry> m_geometries;
    std::uint32_t m_lastRank = 0;
    Buffer m_instanceBuffer;
    std::vector<Entry> m_order;
    std::vector<Attributes> m_attributes;
    std::size_t m_sceneryCount = 0;
    std::size_t m_opaqueCount = 0;
    SceneryLook m_scenery;
};

}  // namespace Engine::Gl
