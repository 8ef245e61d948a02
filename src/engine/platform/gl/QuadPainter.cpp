/*
 * Uploads textures with premultiplied colours and draws batches of quads with them. `Prepare`
 * replaces the one shared vertex buffer and sets the matrix in both programs, so batches must be
 * drawn before another list is prepared. Drawing then applies the style of a batch as OpenGL state
 * and issues one indexed call for it. Blending is left to the caller, which has to use the
 * premultiplied blend for see-through and additive batches to come out right.
 */
#include "engine/platform/gl/QuadPainter.h"

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in float cover;
uniform mat4 toClip;
out vec2 place;
out vec4 shade;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv;
    shade = vec4(colour.rgb, cover) * colour.a;
})";

constexpr std::string_view PlainShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

// The bias keeps a shrunken picture crisp.
constexpr std::string_view TexturedShader = R"(
uniform sampler2D image;
in vec2 place;
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade * texture(image, place, -0.6); })";

// Its array is never enabled, so every vertex of a call takes the constant that `Apply` sets.
constexpr GLuint CoverAttribute = 3;
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. The channel
// is widened to `int`, so the product does not overflow a byte.
Colour32 Premultiplied(Colour32 pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void ClipTo(const Rect& clip) {
    const Vec2i low{RoundToInt(clip.x), RoundToInt(clip.y)};
    const Vec2i size = glm::max(Vec2i{RoundToInt(clip.Max().x), RoundToInt(clip.Max().y)} - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

/// Sends a rectangle of the bound texture, premultiplying the pixels in place, as the blending expects.
void Upload(Vec2i corner, Vec2i size, std::span<Colour32> pixels) {
    for (Colour32& pixel : pixels) pixel = Premultiplied(pixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

LoadedTexture::LoadedTexture(const Texture& texture) {
    if (texture.WasHandedOver()) throw std::logic_error("A texture that hands its pixels over has another renderer");
    Allocate(object, texture.Size());
}

// Leaves `version` as it is, since the rows are compared with it; the caller sets it afterwards.
void LoadedTexture::Update(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, object.Name());
    if (texture.HandsOver()) {
        for (Texture::Patch& patch : texture.TakeWrites()) Upload(patch.corner, patch.size, patch.pixels);
        return;
    }
    const Vec2i size = texture.Size();
    std::vector<Colour32> rows;
    // Joins neighbouring changed rows into one upload. If rows 2, 3 and 6 of 8 have changed, it
    // sends 2 to 3, skips row 4, already found unchanged, and goes on from 5 to send 6.
    for (int first = 0, end = 0; first < size.y; first = ++end) {
        while (end < size.y && texture.RowVersion(end) > version) ++end;
        if (end == first) continue;
        const auto width = static_cast<std::size_t>(size.x);
        const auto changed = texture.Pixels().subspan(first * width, (end - first) * width);
        // A copy, because `Upload` premultiplies in place and would otherwise alter the source's
        // own pixels.
        rows.assign(changed.begin(), changed.end());
        Upload({0, first}, {size.x, end - first}, rows);
    }
}

void LoadedTexture::CopyFrom(const Target& target, Vec2i size) {
    // Lives for this copy alone. Deleting it while it is bound puts the drawing binding back to 0.
    const Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.Name(), 0);
    target.CopyTo(framebuffer.Name(), {0, size.y}, {size.x, 0});  // A texture's rows run from the top.

    // One picture is shown at many sizes.
    glBindTexture(GL_TEXTURE_2D, object.Name());
    // The smaller levels are made from the picture just copied, so this follows the copy, and the
    // mipmap filter is set once there are levels to read.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

QuadPainter::QuadPainter(TextureCache& textures)
    : m_textures(textures), m_plain(VertexShader, PlainShader), m_textured(VertexShader, TexturedShader) {
    // The pointers refer to the buffer object, so `Prepare` can replace its contents later without
    // setting them again.
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    Attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, colour));
}

void QuadPainter::Prepare(const QuadList& quads, const glm::mat4& toClip) {
    glBindVertexArray(m_layout.Name());
    // The layout is bound above because growing binds the index buffer, and that binding belongs
    // to the bound vertex array. Twice the need is indexed, so 100 quads make room for 200 and
    // slowly growing lists seldom rebuild it.
    if (quads.Quads().size() > m_indexedQuads) GrowIndices(quads.Quads().size() * 2);
    Fill(m_vertices, GL_ARRAY_BUFFER, quads.Quads(), GL_STREAM_DRAW);
    for (const Program* program : {&m_plain, &m_textured}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("toClip"), 1, GL_FALSE, &toClip[0].x);
    }
}

void QuadPainter::GrowIndices(std::size_t quadCount) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < quadCount; ++quad) {
        // Quad 3 gets the indices 12, 13, 14, 12, 14, 15, as its vertices begin at 3 * 4. They
        // depend on position alone, so they serve any list that is short enough.
        for (const std::uint32_t corner : QuadIndices) indices.push_back(quad * 4 + corner);
    }
    Fill<std::uint32_t>(m_indices, GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    m_indexedQuads = quadCount;
}

void QuadPainter::Draw(std::span<const QuadList::Batch> batches) {
    glBindVertexArray(m_layout.Name());
    for (const auto& [style, first, count] : batches) {
        Apply(style);
        // Batches count in quads of 6 indices or 24 bytes: 2 quads from quad 5 draw 12 indices
        // from byte 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadIndices.size()), GL_UNSIGNED_INT,
                       Offset(first * sizeof(QuadIndices)));
    }
    // A scissor left on would also limit later clears, and the meshes drawn between batches need
    // the ordinary depth test.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
}

void QuadPainter::Apply(const QuadStyle& style) {
    (style.texture ? m_textured : m_plain).Use();
    if (style.texture) glBindTexture(GL_TEXTURE_2D, m_textures.Of(*style.texture).object.Name());
    // With a cover of 0 the pixel's alpha is 0, so the premultiplied blend keeps all of what lies
    // beneath and adds the colour to it.
    glVertexAttrib1f(CoverAttribute, style.blend == Blend::Additive ? 0.0F : 1.0F);
    glDepthFunc(style.onTop ? GL_ALWAYS : GL_LEQUAL);
    Switch(GL_SCISSOR_TEST, style.clip.has_value());
    if (style.clip) ClipTo(*style.clip);
}

}  // namespace Engine::Gl
