#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/ui/Raster.h"

namespace Engine {

/// The one typeface, and a Chinese one for the characters that it lacks. A font file that cannot be
/// opened is a `FatalError`. Measures are fractions of the size, so layout is the same on every screen.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;  ///< 0 is the face's sign for a missing character.
        bool fallback = false;
        float advance = 0;
    };

    struct GlyphRaster {
        Raster raster;  ///< White, with a clear rim; empty for a blank.
        Vec2 corner{};  ///< The bottom-left one, in pixels from the pen.
    };

    Font();
    ~Font();

    static Font& Current() { return PerRun<Font>(); }

    Glyph Find(char32_t character);
    float CapHeight() const { return m_capHeight; }
    /// With an outline it is the glyph's shape, grown by that many pixels.
    GlyphRaster Rasterise(Glyph glyph, int pixelSize, float outline);

private:
    class Faces;

    std::unique_ptr<Faces> m_faces;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    float m_capHeight = 0;
};

}  // namespace Engine
