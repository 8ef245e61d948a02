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

// Pixels are shaded in blocks of 2 x 2. Each samples the block's corner beside it, so the derivatives give
// the direction of an edge through the block for the price of one sample. Where there is no edge, both of
// the other samples fall on the pixel itself.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D image;
uniform vec2 onePixel;
in vec2 place;
out vec4 pixel;

vec3 at(vec2 offset) { return texture(image, place + offset * onePixel).rgb; }

void main() {
    vec2 corner = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
    float brightness = dot(at(corner), vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(dFdy(brightness), -dFdx(brightness));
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
