/*
 * Turns the mesh instances of a pass into instanced draw calls. Preparing a pass sorts its
 * instances into kept scenery, other opaque ones and see-through ones, uploads their attributes in
 * that same order and sets the uniforms. The later draw calls are index ranges into the sorted
 * list, so the list, the uploaded buffer and the two counts must come from the same preparation.
 * It also records what the scenery looked like, so that a kept picture can be compared with it.
 */
#include "engine/platform/gl/MeshPainter.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/render/Mesh.h"

namespace Engine::Gl {
namespace {

// All lighting is done for each vertex: without a graphics card it is the pixels that cost.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 positionAndFlash;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec4 scaleAndLook;
layout(location = 6) in vec4 tint;
uniform mat4 worldToClip;
uniform vec3 towardsSun, sun, sky, ground;
out vec4 shade;

vec3 turned(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }

void main() {
    vec3 scale = scaleAndLook.xyz;
    gl_Position = worldToClip * vec4(positionAndFlash.xyz + turned(position * scale), 1.0);

    vec3 facing = normalize(turned(normalAndGlow.xyz / (scale + 1e-6)));
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);
    vec4 own = colour * tint;
    float unlit = mod(scaleAndLook.w, 2.0);
    float cover = 1.0 - step(1.5, scaleAndLook.w);
    vec3 lit = own.rgb * mix(light, vec3(1.0), max(normalAndGlow.w, unlit));
    shade = vec4(mix(lit, vec3(1.0), positionAndFlash.w), cover) * own.a;
})";

constexpr std::string_view FragmentShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

// Locations 0 to 2 advance with each vertex, 3 to 6 with each instance. The latter follow the
// order of the four members of `Attributes`, so that struct, these numbers and the shader's layout
// change together.
constexpr GLuint FirstInstanceAttribute = 3;
constexpr GLuint AttributeCount = 7;

/// A mesh's corner as the shader takes it: the fewer bytes and attributes, the less a processor that draws
/// spends fetching them.
struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normalAndGlow;  ///< In 127ths.
    Colour32 colour;
};

// The cast cuts towards zero, so the half added away from zero makes it round: 0.5 gives 63.5 +
// 0.5 = 64, and -0.5 gives -64. The clamp keeps the result within -127 to 127.
std::int8_t Snorm(float value) {
    return static_cast<std::int8_t>(std::clamp(value, -1.0F, 1.0F) * 127 + (value < 0 ? -0.5F : 0.5F));
}

std::vector<PackedVertex> Packed(std::span<const MeshVertex> vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const Vec3 normal = Normalised(vertex.normal);
        packed.push_back(
            {vertex.position, {Snorm(normal.x), Snorm(normal.y), Snorm(normal.z), Snorm(vertex.glow)}, vertex.colour});
    }
    return packed;
}

/// Whether it is unlit (1) and additive (2), together.
float LookOf(const Material& material) {
    // Unlit and additive together make 3: the shader takes mod(3, 2) = 1 as unlit, and step(1.5,
    // 3) = 1 brings the cover to 0.
    return (material.lit ? 0.0F : 1.0F) + (material.blend == Blend::Additive ? 2.0F : 0.0F);
}

Vec4 AsVec4(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }

bool IsSeeThrough(const MeshInstance& instance) { return instance.material.blend != Blend::Opaque; }

}  // namespace

// The vertex array is bound first because it records the index buffer and the attribute pointers
// set after it. The instance attributes get just their divisor here; `Draw` aims their pointers,
// which differ from run to run.
MeshPainter::Geometry::Geometry(const Mesh& mesh) {
    glBindVertexArray(layout.Name());
    Fill(indices, GL_ELEMENT_ARRAY_BUFFER, mesh.Indices(), GL_STATIC_DRAW);
    Fill<PackedVertex>(vertices, GL_ARRAY_BUFFER, Packed(mesh.Vertices()), GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    Attribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normalAndGlow));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, colour));
    for (GLuint i = FirstInstanceAttribute; i < AttributeCount; ++i) glVertexAttribDivisor(i, 1);
}

MeshPainter::MeshPainter() : m_program(VertexShader, FragmentShader) {}

void MeshPainter::Prepare(const WorldPass& pass, const Light& light, const glm::mat4& worldToClip, bool keepsScenery) {
    Sort(pass, keepsScenery);
    m_attributes.clear();
    for (const Entry& entry : m_order) {
        const MeshInstance& instance = *entry.instance;
        const Pose& pose = instance.pose;
        m_attributes.push_back({{pose.position, Clamp01(instance.flash)},
                                {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w},
                                {pose.scale, LookOf(instance.material)},
                                instance.tint});
    }
    Fill<Attributes>(m_instanceBuffer, GL_ARRAY_BUFFER, m_attributes, GL_STREAM_DRAW);

    const Vec3 towardsSun = Normalised(light.towardsSun);
    // Uniforms are written to the program in use, so this precedes them.
    m_program.Use();
    glUniformMatrix4fv(m_program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    glUniform3f(m_program.Uniform("towardsSun"), towardsSun.x, towardsSun.y, towardsSun.z);
    for (const auto& [name, colour] : {std::pair{"sun", light.sun}, {"sky", light.sky}, {"ground", light.ground}}) {
        glUniform3f(m_program.Uniform(name), colour.r, colour.g, colour.b);
    }

    m_scenery.meshes.clear();
    // The sort puts kept scenery first, so the first `m_sceneryCount` entries are exactly that.
    // Ranks are handed out by counting up, so a new mesh at a dead one's address does not pass for
    // it.
    for (std::size_t i = 0; i < m_sceneryCount; ++i) m_scenery.meshes.push_back(m_order[i].geometry->rank);
    m_scenery.instances.assign(m_attributes.begin(),
                               m_attributes.begin() + static_cast<std::ptrdiff_t>(m_sceneryCount));
    m_scenery.worldToClip = worldToClip;
    m_scenery.light = {Vec4(towardsSun, 0), AsVec4(light.sun), AsVec4(light.sky), AsVec4(light.ground)};
}

void MeshPainter::Sort(const WorldPass& pass, bool keepsScenery) {
    m_geometries.DropDead();
    m_order.clear();
    const Vec3 forward = pass.view.Forward();
    for (const MeshInstance& instance : pass.meshes) {
        Geometry& geometry = m_geometries.Of(*instance.mesh);
        // A rank of 0 marks geometry that was just made; real ranks start at 1.
        if (geometry.rank == 0) geometry.rank = ++m_lastRank;
        const Pose& pose = instance.pose;
        const bool seeThrough = IsSeeThrough(instance);
        const float depth = seeThrough ? Dot(pose.ToWorld(instance.mesh->LocalBounds().Centre()), forward) : 0;
        // A NaN would break the strict ordering that `std::sort` requires. Opaque instances have
        // depth 0 here, so this drops see-through ones alone.
        if (std::isnan(depth)) continue;
        const bool moving = seeThrough || !instance.scenery || !keepsScenery;
        // The depth is negated so that an ascending sort runs from back to front: depths 10 and 4
        // become -10 and -4, and the farther is drawn first. An odd number of negative scales
        // mirrors a mesh, while two cancel out.
        m_order.push_back(
            {&instance, &geometry, seeThrough, moving, -depth, pose.scale.x * pose.scale.y * pose.scale.z < 0});
    }
    // False sorts before true, which yields the three groups. Among opaque entries the nearness
    // ties, so equal meshes end up side by side and share a call. The instance's address settles
    // the last ties, as `std::sort` is not stable.
    std::sort(m_order.begin(), m_order.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.seeThrough, a.moving, a.nearness, a.geometry->rank, a.mirrored, a.instance) <
               std::tie(b.seeThrough, b.moving, b.nearness, b.geometry->rank, b.mirrored, b.instance);
    });
    // Both counts serve as ends of ranges: with 3 kept, 2 other opaque and 4 see-through instances
    // they are 3 and 5, and the ranges are 0 to 3, 3 to 5 and 5 to 9.
    m_sceneryCount = std::count_if(m_order.begin(), m_order.end(), [](const Entry& entry) { return !entry.moving; });
    m_opaqueCount = std::count_if(m_order.begin(), m_order.end(), [](const Entry& entry) { return !entry.seeThrough; });
}

void MeshPainter::Draw(std::size_t first, std::size_t end) {
    m_program.Use();
    glEnable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer.Name());
    while (first < end) {
        const Entry& entry = m_order[first];
        std::size_t next = first + 1;
        // Mirrored instances need another winding, which cannot change within a call, so they end
        // a run too.
        while (next < end && m_order[next].geometry == entry.geometry && m_order[next].mirrored == entry.mirrored)
            ++next;

        glBindVertexArray(entry.geometry->layout.Name());
        for (GLuint i = FirstInstanceAttribute; i < AttributeCount; ++i) {
            // OpenGL ES 3.0 has no first instance for a draw call, so the pointers are moved to
            // the run's start instead. For a run from entry 5, attribute 4 begins at 5 * 64 + 1 *
            // 16 = 336 bytes.
            const std::size_t offset = first * sizeof(Attributes) + (i - FirstInstanceAttribute) * sizeof(Vec4);
            Attribute(i, 4, GL_FLOAT, sizeof(Attributes), offset);
        }
        // Mirroring reverses the winding on screen; without this the culling would remove the
        // faces towards the viewer.
        glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(entry.instance->mesh->Indices().size()),
                                GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(next - first));
        first = next;
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace Engine::Gl
