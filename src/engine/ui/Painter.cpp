/*
 * Turns rectangles in an object's space into tinted quads on a draw list. `Fill` and `FillCorners`
 * go through `Add`, which applies the tint and the pose; `FillPlaced` skips the pose and joins
 * them at `AddPlaced`, where zoom, shift, culling and style are applied. Only a painter from
 * `OnScreen` has a visible area, so clipping, culling and snapping do nothing for one from
 * `InWorld`.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Screen.h"

namespace Engine {
namespace {

/// An object that is scaled up by more than this is rasterised at twice the size.
constexpr float MostMagnification = 1.45F;

// Anticlockwise from the lowest x and y. Positions and texture coordinates both use this order, so
// that equal indices belong together.
std::array<Vec2, 4> CornersOf(const Rect& r) { return {r.Min(), Vec2{r.Max().x, r.y}, r.Max(), Vec2{r.x, r.Max().y}}; }

// Tests the quad's upright bounds, so a turned quad may pass though only its bounds overlap.
// Sharing just an edge does not count.
bool Touches(const Quad& quad, const Rect& area) {
    Vec2 min = quad[0].position;
    Vec2 max = min;
    for (const QuadVertex& vertex : quad) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    const Rect common = Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, area);
    return common.width > 0 && common.height > 0;
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    // For spans 0 to 10 and 20 to 30 the difference is 10 - 20 = -10, which the clamp turns into a
    // size of 0.
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2{});
    return {min.x, min.y, size.x, size.y};
}

Painter::Painter(QuadList& quads, float canvasScale, float pixelScale)
    : m_quads(&quads), m_canvasScale(canvasScale), m_pixelScale(pixelScale) {}

Painter Painter::OnScreen(QuadList& quads, float scale) {
    Painter painter(quads, scale, scale);
    const Vec2 screen = Screen::Current().Size();
    painter.m_visible = Rect{0, 0, screen.x, screen.y};
    return painter;
}

Painter Painter::InWorld(WorldPass& pass, const Pose& canvas, int order, bool onTop) {
    const CameraView& view = pass.view;
    // Held at the near plane or beyond, so that a canvas beside or behind the camera does not make
    // the division below zero or negative.
    const float distance = std::max(view.WorldToScreen(canvas.position).z, view.nearClip);
    const float scale = std::abs(canvas.scale.y);
    // The view's height in pixels over the world height seen at that distance, times the canvas's
    // scale. The lower limit keeps the logarithm finite. A result of 1.08 is then rounded up to
    // the next step, about 1.41.
    const float pixels = std::clamp(scale * view.size.y / (2 * view.HalfExtent().y * distance), 1e-3F, 64.0F);
    // In steps of half an octave, so that a moving camera does not fill the atlas.
    Painter painter(pass.quads, scale, std::exp2(std::ceil(std::log2(pixels) * 2) / 2));
    painter.m_style.order = order;
    painter.m_style.onTop = onTop;
    return painter;
}

float Painter::PixelScale() const {
    // On a canvas of scale 2 the limit is 2.9: an object at 1.2 times its size (2.4) keeps the
    // normal scale, one at 1.5 times (3) gets double.
    return std::abs(pose.scale.y) > m_canvasScale * MostMagnification ? m_pixelScale * 2 : m_pixelScale;
}

float Painter::SnapY(float y) const {
    const bool plain = m_visible && pose.rotation == NoRotation && std::abs(pose.scale.y / m_canvasScale - 1) < 1e-4F;
    // With the object at 100.3 and a canvas scale of 2, a height of 5 lies at 110.3; it is rounded
    // to 110 and returned as 4.85.
    return plain ? (std::round(pose.position.y + y * m_canvasScale) - pose.position.y) / m_canvasScale : y;
}

void Painter::ClipTo(const Rect& screenRect) {
    if (!m_visible) return;
    // The rectangle gets the same zoom and shift as the vertices in `AddPlaced`, so that both are
    // compared in one space. Intersecting means that a nested clip can only narrow the outer one.
    const Vec2 corner = screenRect.Min() * m_zoom + Vec2(m_shift);
    m_visible = Intersection(*m_visible, {corner.x, corner.y, screenRect.width * m_zoom, screenRect.height * m_zoom});
    m_style.clip = m_visible;
}

void Painter::ScaleAbout(Vec3 centre, float factor) {
    // Needs the old zoom, so it must precede the next line. From a fresh painter, a centre at 100
    // and a factor of 1.5 give a shift of -50: 100 stays at 100 and 120 goes to 130.
    m_shift += centre * (m_zoom * (1 - factor));
    m_zoom *= factor;
}

void Painter::Fill(const Rect& area, const TextureRegion& region, Colour colour, const Rect& part) const {
    if (area.width <= 0 || area.height <= 0) return;
    std::array<Vec2, 4> uvs = CornersOf(part);
    for (Vec2& uv : uvs) uv = region.At(uv);
    Add(region.texture, CornersOf(area), uvs, colour);
}

void Painter::FillCorners(const Rect& area, const TextureRegion& region, Colour colour,
                          const std::array<Vec2, 4>& fractions) const {
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{};
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        // The same fractions choose the position and the texel, so cutting a shape out does not
        // distort the picture.
        corners[i] = area.Min() + area.Size() * fractions[i];
        uvs[i] = region.At(fractions[i]);
    }
    Add(region.texture, corners, uvs, colour);
}

void Painter::FillPlaced(Quad quad, const Texture* texture, Blend blend, Colour colour) const {
    for (QuadVertex& vertex : quad) vertex.colour = Colour32::From(vertex.colour.ToColour() * colour * tint);
    AddPlaced(quad, texture, blend);
}

void Painter::Add(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                  Colour colour) const {
    const Colour32 shade = Colour32::From(colour * tint);
    if (shade.a == 0) return;

    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {pose.ToWorld(Vec3{corners[i], 0}), uvs[i], shade};
    AddPlaced(quad, texture, m_style.blend);
}

void Painter::AddPlaced(Quad quad, const Texture* texture, Blend blend) const {
    for (QuadVertex& vertex : quad) {
        vertex.position = vertex.position * m_zoom + m_shift;
        if (m_visible) vertex.position.z = 0;
    }
    // Tested after the zoom, because that decides where the quad lands.
    if (m_visible && !Touches(quad, *m_visible)) return;

    QuadStyle style = m_style;
    style.texture = texture;
    style.blend = blend;
    m_quads->Add(style, quad);
}

}  // namespace Engine
