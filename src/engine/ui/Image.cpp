/*
 * Paints a sprite or a plain colour into a rectangle, whether stretched, sliced along its borders,
 * tiled or partly filled. Image::Paint settles the area, the mode and the raster's magnification,
 * then hands a Brush to the matching routine. All but the round fill end in Brush::Paint, which
 * clips to a window and cuts the sprite's share to match; the round fill sends its triangles to
 * the painter itself.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SvgFile.h"

namespace Engine {
namespace {

/// Tiles smaller than this share of the rectangle are enlarged, which bounds the number of quads.
constexpr float SmallestTile = 1.0F / 64;

/// One painting of one sprite.
struct Brush {
    const Painter& painter;
    Colour colour;
    Atlas::SpriteEntry raster;

    /// Paints what lies inside `window` of an `area` that shows `part` of the sprite.
    void Paint(const Rect& area, const Rect& part, const Rect& window) const {
        const Rect cut = Intersection(area, window);
        // Also keeps an area without width or height from reaching the divisions below.
        if (cut.width <= 0 || cut.height <= 0) return;
        // An area 100 wide whose window starts 25 in, showing the whole sprite, starts at 0.25 of
        // the sprite. So a partial fill uncovers the picture and does not squeeze it.
        const Vec2 corner = part.Min() + part.Size() * (cut.Min() - area.Min()) / area.Size();
        const Vec2 extent = part.Size() * cut.Size() / area.Size();
        painter.Fill(cut, raster.region, colour, {corner.x, corner.y, extent.x, extent.y});
    }
};

// The smaller ratio wins: a 50 by 50 shape in 200 by 100 is doubled to 100 by 100 and centred,
// with 50 free at each side.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.Centre() - size / 2.0F;
    return {corner.x, corner.y, size.x, size.y};
}

// `from` names the side that stays. A quarter of a 200 wide area from the right moves x by 150 and
// leaves a width of 50.
Rect FilledPart(Rect area, FillFrom from, float amount) {
    const Vec2 missing = area.Size() * (1 - amount);
    if (from == FillFrom::Right) area.x += missing.x;
    if (from == FillFrom::Top) area.y += missing.y;
    if (from == FillFrom::Left || from == FillFrom::Right) {
        area.width -= missing.x;
    } else {
        area.height -= missing.y;
    }
    return area;
}

/// Up to a quarter octave, so that a rectangle that grows and shrinks needs few rasters.
float RoundedUp(float magnification) { return std::exp2(std::ceil(std::log2(magnification) * 4 - 0.01F) / 4); }

void PaintSliced(const Brush& brush, const Rect& area, const Rect& window, const SvgFile& file, float scale) {
    const Insets& border = file.Border();
    const Vec2 size = file.Size();
    // Corners that do not fit shrink in both directions, so that they stay round.
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75. The one scale
        // serves both axes.
        if (border.Total()[axis] > 0) scale = std::min(scale, area.Size()[axis] / border.Total()[axis]);
    }
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const std::array<Vec2, 4> lines{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    // The same four lines as fractions of the sprite: borders of 16 on a width of 64 give 0, 0.25,
    // 0.75 and 1. They ignore `scale`, which changes only the size on screen.
    const std::array<Vec2, 4> cuts{Vec2{0, 0}, low / size, 1.0F - high / size, Vec2{1, 1}};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && brush.raster.hollow) continue;
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{at[column].x, at[row].y, at[column + 1].x - at[column].x, at[row + 1].y - at[row].y};
            };
            brush.Paint(cell(lines), cell(cuts), window);
        }
    }
}

void PaintTiled(const Brush& brush, const Rect& area, Vec2 tile) {
    // One factor for both axes keeps the tile's shape. Tiles 10 wide in an area of 6400 grow to
    // 100, which makes 64 columns.
    tile *= std::max({1.0F, area.width * SmallestTile / tile.x, area.height * SmallestTile / tile.y});
    const Vec2i count{std::ceil(area.width / tile.x), std::ceil(area.height / tile.y)};
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = area.Min() + tile * Vec2{column, row};
            // The area is the window, so tiles that pass its right or top edge are cut there.
            brush.Paint({corner.x, corner.y, tile.x, tile.y}, {0, 0, 1, 1}, area);
        }
    }
}

/// A fan from the centre, of one triangle for each eighth of a turn.
void PaintRound(const Brush& brush, const Rect& area, float amount, bool clockwise) {
    // Turns count from the top. Dividing by the larger component carries the point out to the
    // square's edge: 0 gives the middle of the top, and 0.125 clockwise the top right corner.
    const auto edgeAt = [clockwise](float turns) {
        const Vec2 direction{std::sin(turns * 2 * Pi) * (clockwise ? 1.0F : -1.0F), std::cos(turns * 2 * Pi)};
        return Anchor::Centre + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float Eighth = 0.125F;
    // An amount of 0.3 takes three triangles, the last from 0.25 to 0.3; 0 paints nothing.
    for (int i = 0; static_cast<float>(i) * Eighth < amount; ++i) {
        const float from = static_cast<float>(i) * Eighth;
        const Vec2 end = edgeAt(std::min(from + Eighth, amount));
        // The end is given twice, which folds the four corners into a triangle. Steps of an eighth
        // stop at each corner of the square, so no triangle cuts one off.
        brush.painter.FillCorners(area, brush.raster.region, brush.colour, {Anchor::Centre, edgeAt(from), end, end});
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite.Size());
}

void Image::Paint(Painter& painter) const {
    const Sprite& shown = painter.replacementSprite ? *painter.replacementSprite : sprite;
    Rect area = Rectangle().LocalRect();
    if (area.width <= 0 || area.height <= 0 || spriteScale <= 0) return;

    const bool filled = mode == ImageMode::Filled;
    const bool round = filled && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise);
    const bool tiled = shown && mode == ImageMode::Tiled;
    const SvgFile* file = shown && !shown.AsPicture() ? &SvgFile::Named(shown.Name()) : nullptr;
    const bool sliced = file && file->Border() != Insets{} && (mode == ImageMode::Sliced || (filled && !round));

    Brush brush{painter, colour};
    if (shown) {
        float magnification = spriteScale;
        if (!sliced && !tiled) {
            if (preserveAspect) area = FitInside(area, shown.Size());
            // A sprite stretched one way, such as a gradient, is not worth a raster of its longer side.
            const Vec2 stretch = area.Size() / shown.Size();
            // A stretch of 10 by 1 counts as 2, not 10. Rounding then lifts 1.1 to about 1.19, the
            // next quarter octave.
            magnification = RoundedUp(std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y)));
        }
        brush.raster = Atlas::Current().Get(shown, magnification * painter.PixelScale());
    }

    // Taken after FitInside has changed the area, so the amount is a share of the fitted picture
    // and not of the whole rectangle.
    const Rect window = filled && !round ? FilledPart(area, fillFrom, Clamp01(fillAmount)) : area;
    if (round) {
        PaintRound(brush, area, Clamp01(fillAmount), fillFrom == FillFrom::Clockwise);
    } else if (sliced) {
        // `sliced` implies that `file` is set.
        PaintSliced(brush, area, window, *file, spriteScale);
    } else if (tiled) {
        PaintTiled(brush, area, shown.Size() * spriteScale);
    } else {
        brush.Paint(area, {0, 0, 1, 1}, window);
    }
}

}  // namespace Engine
