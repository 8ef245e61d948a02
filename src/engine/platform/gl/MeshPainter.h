#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/platform/gl/Cache.h"
#include "engine/platform/gl/Objects.h"
#include "engine/render/DrawList.h"

namespace Engine::Gl {

/// Draws a pass's meshes, with one call for each run of instances of the same mesh.
class MeshPainter {
public:
    MeshPainter();

    /// Sorts and uploads the instances, which must stay as they are until they have been drawn.
    void Prepare(const WorldPass& pass, const Light& light, const glm::mat4& worldToClip);
    void DrawOpaque() { Draw(0, m_opaqueCount); }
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
        float nearness;  ///< 0 for all that are opaque.
        bool mirrored;
    };

    /// An instance as the shader takes it.
    struct Attributes {
        Vec4 positionAndFlash;
        Vec4 rotation;
        Vec4 scaleAndLook;  ///< The look: 1 where it is unlit, and 2 more where it adds light.
        Colour tint;
    };

    void Sort(const WorldPass& pass);
    void Draw(std::size_t first, std::size_t end);

    Program m_program;
    Cache<Mesh, Geometry> m_geometries;
    std::uint32_t m_lastRank = 0;
    Buffer m_instanceBuffer;
    std::vector<Entry> m_order;
    std::vector<Attributes> m_attributes;
    std::size_t m_opaqueCount = 0;
};

}  // namespace Engine::Gl
