#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SvgFile.h"

namespace Engine {
namespace {

/// In pixels. Small, so that the last page of a scene, which is seldom full, wastes little: a texture is
/// in memory whole however little of it is used.
constexpr int PageSide = 1024;
/// The pages that a scene may fill at a phone's size before they start afresh. A larger screen gets more in
/// proportion to its area, as its rasters are larger.
constexpr double PagesOnAPhone = 6;
constexpr double PhoneArea = 540.0 * 960.0;
constexpr std::size_t MostLoners = 48;
/// How long a picture stays after it was last drawn: two seconds at 60 frames a second, so that paging through
/// the maps does not gather all their pictures.
constexpr std::uint64_t PictureFrames = 120;
constexpr float LargestSprite = 2048;  ///< In pixels; every OpenGL ES 3.0 device takes this.
constexpr float OutlineSteps = 4;      ///< Per pixel.

/// With its edge pixels repeated once all round, so that filtering never reads a neighbour.
std::vector<Colour32> WithRim(Vec2i size, std::span<const Colour32> pixels) {
    std::vector<Colour32> padded;
    padded.reserve(static_cast<std::size_t>(size.x + 2) * static_cast<std::size_t>(size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        const auto row = pixels.subspan(
            static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * static_cast<std::size_t>(size.x), size.x);
        padded.push_back(row.front());
        padded.insert(padded.end(), row.begin(), row.end());
        padded.push_back(row.back());
    }
    return padded;
}

bool IsHollow(const SvgFile& file, const Raster& raster) {
    const Vec2 scale = Vec2(raster.size) / file.Size();
    const Vec2i from = Vec2{file.Border().left, file.Border().top} * scale;
    const Vec2i to = raster.size - Vec2i(Vec2{file.Border().right, file.Border().bottom} * scale);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (raster.pixels[y * raster.size.x + x].a != 0) return false;
        }
    }
    return true;
}

}  // namespace

Atlas& Atlas::Current() {
    auto& atlas = PerRun<Atlas>();
    if (atlas.m_mostPages == 0 || atlas.m_frame != Time::FrameCount()) atlas.DropStaleRasters();
    return atlas;
}

// Only before a frame's first use, as the quads of a frame point at the pages. Each scene starts afresh, so that
// it holds only what it shows: the menus' pictures and skies do not go into battle.
void Atlas::DropStaleRasters() {
    m_frame = Time::FrameCount();
    const Vec2i screen = Screen::Current().Size();
    const bool resized = std::exchange(m_screenSize, screen) != screen || m_mostPages == 0;
    const int scene = Scenes::ActiveIndex();
    const bool newScene = std::exchange(m_scene, scene) != scene;
    std::erase_if(m_pictures,
                  [&](const auto& picture) { return newScene || picture.second.lastDrawn + PictureFrames < m_frame; });
    if (!resized && !newScene && m_pages.size() <= m_mostPages && m_loners.size() <= MostLoners) return;

    const double area = static_cast<double>(screen.x) * screen.y;
    m_mostPages = static_cast<std::size_t>(std::ceil(PagesOnAPhone * std::max(1.0, area / PhoneArea)));
    m_pages.clear();
    m_loners.clear();
    m_shelves.clear();
    m_sprites.clear();
    m_glyphs.clear();
}

const Atlas::SpriteEntry& Atlas::Get(const Sprite& sprite, float scale) {
    if (const Picture* picture = sprite.AsPicture()) {
        auto found = m_pictures.find(sprite.Name());
        if (found == m_pictures.end()) {
            const auto texture = std::make_shared<Texture>(*picture);
            found = m_pictures.emplace(sprite.Name(), Photograph{texture, SpriteEntry{{texture.get()}}}).first;
        }
        found->second.lastDrawn = m_frame;
        return found->second.entry;
    }

    const SvgFile& file = SvgFile::Named(sprite.Name());
    scale = std::min(scale, LargestSprite / std::max(file.Size().x, file.Size().y));
    const int width = std::max(RoundToInt(file.Size().x * scale), 1);
    const auto found = m_sprites.find(std::tuple{sprite.Name(), width});
    if (found != m_sprites.end()) return found->second;

    const Raster raster = file.Rasterise(width);
    const SpriteEntry entry{Pack(raster.size, raster.pixels), IsHollow(file, raster)};
    return m_sprites.emplace(std::tuple{std::string(sprite.Name()), width}, entry).first->second;
}

const Atlas::GlyphEntry& Atlas::Get(Font::Glyph glyph, int pixelSize, float outlinePixels) {
    const int outline = std::clamp(RoundToInt(outlinePixels * OutlineSteps), 0, 0xFFF);
    const std::uint64_t key = std::uint64_t{glyph.fallback} << 56U | std::uint64_t{glyph.index} << 24U |
                              static_cast<std::uint64_t>(pixelSize) << 12U | static_cast<std::uint64_t>(outline);
    const auto [place, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        const auto [raster, corner] =
            Font::Current().Rasterise(glyph, pixelSize, static_cast<float>(outline) / OutlineSteps);
        if (!raster.pixels.empty()) {
            const Vec2 size = raster.size;
            place->second = {Pack(raster.size, raster.pixels), {corner.x, corner.y, size.x, size.y}};
        }
    }
    return place->second;
}

TextureRegion Atlas::Pack(Vec2i size, std::span<const Colour32> pixels) {
    const Vec2i padded = size + 2;
    if (padded.x > PageSide || padded.y > PageSide / 3) {
        std::vector copy(pixels.begin(), pixels.end());
        return {m_loners.emplace_back(std::make_shared<Texture>(size, std::move(copy), PixelCopy::HandedOver)).get()};
    }
    Shelf& shelf = ShelfFor(padded);
    shelf.page->Write(shelf.next, padded, WithRim(size, pixels));
    const auto side = static_cast<float>(PageSide);
    const Vec2 corner = Vec2(shelf.next + 1) / side;
    const Vec2 extent = Vec2(size) / side;
    shelf.next.x += padded.x;
    return {shelf.page, {corner.x, corner.y, extent.x, extent.y}};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    for (Shelf& shelf : m_shelves) {
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 8;
        if (suits && shelf.next.x + size.x <= PageSide) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    if (m_pages.empty() || m_usedHeight + height > PageSide) {
        m_pages.push_back(std::make_shared<Texture>(Vec2i{PageSide}, std::vector<Colour32>{}, PixelCopy::HandedOver));
        m_usedHeight = 0;
    }
    return m_shelves.emplace_back(
        Shelf{m_pages.back().get(), {0, std::exchange(m_usedHeight, m_usedHeight + height)}, height});
}

}  // namespace Engine
