#include "engine/platform/gl/EdgeFilter.h"

namespace Engine::Gl {
namespace {

// One triangle that covers the screen.
constexpr std::string_view VertexShader = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

// The brightness at a pixel's corners gives the direction of the edge through it. Where there is none,
// both of the last two samples fall on the pixel itself.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D image;
uniform vec2 onePixel;
in vec2 place;
out vec4 pixel;

vec3 at(vec2 offset) { return texture(image, place + offset * onePixel).rgb; }
float brightness(vec2 offset) { return dot(at(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
    float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
    float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    along *= 0.7 * inversesqrt(dot(along, along) + 0.003);
    pixel = vec4((at(along) + at(-along)) * 0.5, 1.0);
})";

}  // namespace

EdgeFilter::EdgeFilter() : m_program(VertexShader, FragmentShader) {}

void EdgeFilter::Apply(const Target& from, const Target& to) const {
    const Vec2 onePixel = 1.0F / Vec2{from.Size()};
    to.Bind();
    from.BindAsTexture();
    m_program.Use();
    glUniform2f(m_program.Uniform("onePixel"), onePixel.x, onePixel.y);
    glDisable(GL_BLEND);
    glBindVertexArray(m_noAttributes.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine::Gl
