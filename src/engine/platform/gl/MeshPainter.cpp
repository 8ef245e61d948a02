#include "engine/platform/gl/MeshPainter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Mesh.h"

namespace Engine::Gl {
namespace {

// All lighting is done for each vertex: without a graphics card it is the pixels that cost.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in float glow;
layout(location = 4) in vec4 positionAndFlash;
layout(location = 5) in vec4 rotation;
layout(location = 6) in vec4 scaleAndGlow;
layout(location = 7) in vec4 tint;
layout(location = 8) in float cover;
uniform mat4 worldToClip;
uniform vec3 towardsSun, sun, sky, ground;
out vec4 shade;

vec3 turned(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }

void main() {
    vec3 scale = scaleAndGlow.xyz;
    gl_Position = worldToClip * vec4(positionAndFlash.xyz + turned(position * scale), 1.0);

    vec3 facing = normalize(turned(normal / (scale + 1e-6)));
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);
    vec4 own = colour * tint;
    vec3 lit = own.rgb * mix(light, vec3(1.0), max(glow, scaleAndGlow.w));
    shade = vec4(mix(lit, vec3(1.0), positionAndFlash.w), cover) * own.a;
})";

constexpr std::string_view FragmentShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint AttributeCount = 9;

bool IsSeeThrough(const MeshInstance& instance) { return instance.material.blend != Blend::Opaque; }

}  // namespace

MeshPainter::Geometry::Geometry(const Mesh& mesh) {
    glBindVertexArray(layout.Name());
    Fill(indices, GL_ELEMENT_ARRAY_BUFFER, mesh.Indices(), GL_STATIC_DRAW);
    Fill(vertices, GL_ARRAY_BUFFER, mesh.Vertices(), GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, colour));
    Attribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    for (GLuint i = FirstInstanceAttribute; i < AttributeCount; ++i) glVertexAttribDivisor(i, 1);
}

MeshPainter::MeshPainter() : m_program(VertexShader, FragmentShader) {}

void MeshPainter::Prepare(const WorldPass& pass, const Light& light, const glm::mat4& worldToClip) {
    Sort(pass);
    m_attributes.clear();
    for (const Entry& entry : m_order) {
        const auto& [mesh, pose, tint, flash, material] = *entry.instance;
        m_attributes.push_back({{pose.position, Clamp01(flash)},
                                {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w},
                                {pose.scale, material.lit ? 0 : 1},
                                tint,
                                material.blend == Blend::Additive ? 0.0F : 1.0F});
    }
    Fill<Attributes>(m_instanceBuffer, GL_ARRAY_BUFFER, m_attributes, GL_STREAM_DRAW);

    const Vec3 towardsSun = Normalised(light.towardsSun);
    m_program.Use();
    glUniformMatrix4fv(m_program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    glUniform3f(m_program.Uniform("towardsSun"), towardsSun.x, towardsSun.y, towardsSun.z);
    for (const auto& [name, colour] : {std::pair{"sun", light.sun}, {"sky", light.sky}, {"ground", light.ground}}) {
        glUniform3f(m_program.Uniform(name), colour.r, colour.g, colour.b);
    }
}

void MeshPainter::Sort(const WorldPass& pass) {
    m_geometries.DropDead();
    m_order.clear();
    const Vec3 forward = pass.view.Forward();
    for (const MeshInstance& instance : pass.meshes) {
        Geometry& geometry = m_geometries.Of(*instance.mesh);
        if (geometry.rank == 0) geometry.rank = ++m_lastRank;
        const Pose& pose = instance.pose;
        const bool seeThrough = IsSeeThrough(instance);
        const float depth = seeThrough ? Dot(pose.ToWorld(instance.mesh->LocalBounds().Centre()), forward) : 0;
        if (std::isnan(depth)) continue;
        m_order.push_back({&instance, &geometry, seeThrough, -depth, pose.scale.x * pose.scale.y * pose.scale.z < 0});
    }
    std::sort(m_order.begin(), m_order.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.seeThrough, a.nearness, a.geometry->rank, a.mirrored, a.instance) <
               std::tie(b.seeThrough, b.nearness, b.geometry->rank, b.mirrored, b.instance);
    });
    m_opaqueCount = std::count_if(m_order.begin(), m_order.end(), [](const Entry& entry) { return !entry.seeThrough; });
}

void MeshPainter::Draw(std::size_t first, std::size_t end) {
    m_program.Use();
    glEnable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer.Name());
    while (first < end) {
        const Entry& entry = m_order[first];
        std::size_t next = first + 1;
        while (next < end && m_order[next].geometry == entry.geometry && m_order[next].mirrored == entry.mirrored)
            ++next;

        glBindVertexArray(entry.geometry->layout.Name());
        for (GLuint i = FirstInstanceAttribute; i < AttributeCount; ++i) {
            const std::size_t offset = first * sizeof(Attributes) + (i - FirstInstanceAttribute) * sizeof(Vec4);
            Attribute(i, i + 1 < AttributeCount ? 4 : 1, GL_FLOAT, sizeof(Attributes), offset);
        }
        glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(entry.instance->mesh->Indices().size()),
                                GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(next - first));
        first = next;
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace Engine::Gl
