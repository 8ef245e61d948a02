#include "engine/platform/gl/KeptScenery.h"

namespace Engine::Gl {
namespace {

// One triangle that covers the screen.
constexpr std::string_view VertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); })";

// Where no scenery was drawn, the kept pixel is clear and on the far plane: what a world without a backdrop holds
// there, and what a backdrop, drawn later on the far plane, covers.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D colours;
uniform highp sampler2D depths;
out vec4 pixel;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    pixel = texelFetch(colours, at, 0);
    gl_FragDepth = texelFetch(depths, at, 0).r;
})";

}  // namespace

KeptScenery::KeptScenery() : m_program(VertexShader, FragmentShader) {
    m_program.Use();
    glUniform1i(m_program.Uniform("colours"), 0);
    glUniform1i(m_program.Uniform("depths"), 1);
}

void KeptScenery::Draw(MeshPainter& meshes, const Target& world) {
    const bool resized = !m_pixels || m_pixels->Size() != world.Size();
    if (resized) m_pixels.emplace(world.Size(), 0, Depths::Readable);
    if (resized || m_look != meshes.Scenery()) {
        m_pixels->Bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshes.DrawScenery();
        m_look = meshes.Scenery();
        world.Bind();
    }
    glActiveTexture(GL_TEXTURE1);
    m_pixels->BindDepthsAsTexture();
    glActiveTexture(GL_TEXTURE0);
    m_pixels->BindAsTexture();
    m_program.Use();
    glBindVertexArray(m_noAttributes.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine::Gl
