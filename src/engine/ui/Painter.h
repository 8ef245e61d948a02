#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace Engine {

class Sprite;

/// A rectangle of a texture, in texture coordinates from its top-left corner.
struct TextureRegion {
    const Texture* texture = nullptr;  ///< None: plain colour.
    Rect uv{0, 0, 1, 1};

    /// The texture coordinates of a point given in fractions of the region, with y up as in the UI.
    Vec2 At(Vec2 fraction) const { return {uv.x + uv.width * fraction.x, uv.y + uv.height * (1 - fraction.y)}; }
};

/// Turns shapes in a UI object's own space into quads. Each object gets a copy of its parent's painter.
class Painter {
public:
    Pose pose;
    Colour tint;
    const Sprite* replacementSprite = nullptr;  ///< For this object's image, in place of its own.

    /// `scale` is the canvas's, in pixels per UI unit.
    static Painter OnScreen(QuadList& quads, float scale);
    /// For a canvas with that pose, seen by the pass's camera.
    static Painter InWorld(WorldPass& pass, const Pose& canvas, int order, bool onTop);

    /// The pixels per local unit to rasterise for. It does not follow a passing change of scale, such as a pop.
    float PixelScale() const;
    /// Moves a local height to the nearest edge between screen pixels, unless the object is turned or scaled.
    float SnapY(float y) const;

    void ClipTo(const Rect& screenRect);
    /// Scales all that is painted from now on about a point of the world.
    void ScaleAbout(Vec3 centre, float factor);

    /// Paints the `part` of a region, in fractions of it, over `area`.
    void Fill(const Rect& area, const TextureRegion& region, Colour colour, const Rect& part = {0, 0, 1, 1}) const;
    /// Paints the four-cornered part, in fractions, of a region that covers `area`.
    void FillCorners(const Rect& area, const TextureRegion& region, Colour colour,
                     const std::array<Vec2, 4>& fractions) const;
    /// Paints a quad that is in the world already, whatever the pose. `colour` multiplies its own.
    void FillPlaced(Quad quad, const Texture* texture, Blend blend, Colour colour) const;

private:
    Painter(QuadList& quads, float canvasScale, float pixelScale);

    void Add(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
             Colour colour) const;
    void AddPlaced(Quad quad, const Texture* texture, Blend blend) const;

    QuadList* m_quads;
    QuadStyle m_style;
    std::optional<Rect> m_visible;  ///< On the screen: quads wholly outside it are dropped.
    float m_canvasScale;            ///< World units per UI unit.
    float m_pixelScale;
    float m_zoom = 1;
    Vec3 m_shift{};
};

/// The common part of two rectangles; without width or height if there is none.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine
