/*
 * Looks characters up in FreeType faces and draws their glyphs as white rasters. Find picks a face
 * and caches the glyph with its advance; Rasterise takes that record, loads the glyph again at a
 * pixel size, and thickens, outlines and renders it. Both work through the faces that Faces owns.
 * FreeType keeps one loaded glyph per face, so its metrics or outline must be read before the next
 * load on that face.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float Subpixels = 64;  ///< FreeType's lengths are in these.
/// The fallback face is thickened by this share of the size, to stand beside the heavy main one.
constexpr float FallbackWeight = 0.03F;

FT_Pos ToSubpixels(float pixels) { return RoundToInt(pixels * Subpixels); }

// The raster has one more pixel on each side than the bitmap, so the corner moves out by one as
// well. With 10 by 12 pixels, left 1 and top 12, the raster is 12 by 14 and its corner (0, -1).
Font::GlyphRaster ToRaster(const FT_BitmapGlyphRec& drawn) {
    const Vec2i size{drawn.bitmap.width, drawn.bitmap.rows};
    if (size.x == 0 || size.y == 0) return {};
    Raster raster{size + 2};
    raster.pixels.assign(static_cast<std::size_t>(raster.size.x) * raster.size.y, Colour32{255, 255, 255, 0});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the width.
            raster.pixels[(y + 1) * raster.size.x + x + 1].a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
        }
    }
    return {std::move(raster), {drawn.left - 1, drawn.top - size.y - 1}};
}

}  // namespace

class Font::Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&m_library) != 0) throw FatalError("The font library cannot start");
    }
    ~Faces() { FT_Done_FreeType(m_library); }  // Closes the faces too.
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    /// Opened on first use.
    FT_Face Get(bool fallback) {
        // A reference, so that the opened face stays in the member for later calls.
        FT_Face& face = fallback ? m_fallback : m_main;
        const char* path = fallback ? CRYSTALWATCH_FALLBACK_FONT : CRYSTALWATCH_MAIN_FONT;
        if (!face && FT_New_Face(m_library, path, 0, &face) != 0) {
            throw FatalError(Fmt("{}: the font file is missing or cannot be read", path));
        }
        return face;
    }

    /// Loads a glyph in the font's own units, and returns what one of them is of the size.
    float LoadUnscaled(Glyph glyph) {
        FT_Face face = Get(glyph.fallback);
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE);
        return 1 / static_cast<float>(face->units_per_EM);
    }

    void Grow(FT_Glyph& shape, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_main = nullptr;
    FT_Face m_fallback = nullptr;
};

Font::Font() : m_faces(std::make_unique<Faces>()) {
    const float unit = m_faces->LoadUnscaled(Find(U'H'));
    m_capHeight = static_cast<float>(m_faces->Get(false)->glyph->metrics.horiBearingY) * unit;
}

// Defined here because the unique_ptr needs the complete Faces to delete it.
Font::~Font() = default;

Font::Glyph Font::Find(char32_t character) {
    if (const auto known = m_glyphs.find(character); known != m_glyphs.end()) return known->second;

    Glyph glyph{FT_Get_Char_Index(m_faces->Get(false), character)};
    // A character that both faces lack keeps index 0 of the fallback, and is cached like the
    // others.
    if (glyph.index == 0) glyph = {FT_Get_Char_Index(m_faces->Get(true), character), true};
    const float unit = m_faces->LoadUnscaled(glyph);
    glyph.advance = static_cast<float>(m_faces->Get(glyph.fallback)->glyph->metrics.horiAdvance) * unit;
    return m_glyphs[character] = glyph;
}

Font::GlyphRaster Font::Rasterise(Glyph glyph, int pixelSize, float outline) {
    FT_Face face = m_faces->Get(glyph.fallback);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    // This must come before FT_Get_Glyph, which copies the outline. At 100 pixels the strokes gain
    // 3.
    if (glyph.fallback) {
        FT_Outline_Embolden(&face->glyph->outline, ToSubpixels(static_cast<float>(pixelSize) * FallbackWeight));
    }

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outline > 0) m_faces->Grow(shape, outline);
    GlyphRaster result;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        result = ToRaster(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // Frees the bitmap glyph, or the outline if rendering failed and left it in place.
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace Engine
