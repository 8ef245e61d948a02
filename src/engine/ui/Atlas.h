#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace Engine {

class Sprite;

/// Sprites and glyphs, rasterised at the size at which they are seen and packed into a few shared textures,
/// so that a whole page takes a handful of draw calls. Nothing here is touched in a run that draws nothing, and
/// the textures hand their pixels over to the renderer, so that a page is in memory once.
/// A new scene starts with none of them, and a picture goes soon after it was last drawn.
class Atlas {
public:
    struct SpriteEntry {
        TextureRegion region;
        bool hollow = false;  ///< All inside the nine-slice border is clear.
    };

    struct GlyphEntry {
        TextureRegion region;
        Rect area;  ///< In pixels from the pen, with y up.
    };

    /// What it has handed out is good until the next frame.
    static Atlas& Current();

    /// `scale` is pixels per unit of the sprite's own size.
    const SpriteEntry& Get(const Sprite& sprite, float scale);
    const GlyphEntry& Get(Font::Glyph glyph, int pixelSize, float outlinePixels);

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        Texture* page = nullptr;
        Vec2i next{};
        int height = 0;
    };

    struct Photograph {
        SharedTexture texture;
        SpriteEntry entry;
        std::uint64_t lastDrawn = 0;  ///< The frame.
    };

    void DropStaleRasters();
    TextureRegion Pack(Vec2i size, std::span<const Colour32> pixels);
    Shelf& ShelfFor(Vec2i size);

    std::uint64_t m_frame = 0;
    Vec2i m_screenSize{};
    int m_scene = -1;
    std::size_t m_mostPages = 0;  ///< For the current screen; 0 before the first frame.
    int m_usedHeight = 0;         ///< Of the last page.
    std::vector<SharedTexture> m_pages;
    std::vector<SharedTexture> m_loners;  ///< Too large to share a page.
    std::vector<Shelf> m_shelves;
    std::map<std::tuple<std::string, int>, SpriteEntry, std::less<>> m_sprites;  ///< By name and width in pixels.
    std::unordered_map<std::uint64_t, GlyphEntry> m_glyphs;
    std::map<std::string, Photograph, std::less<>> m_pictures;  ///< By the sprite's name.
};

}  // namespace Engine
