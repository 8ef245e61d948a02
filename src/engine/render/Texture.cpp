/*
 * Stores images in one of two ways. Kept pixels lie in one array, with a version for each row that
 * tells which rows changed. Pixels to be handed over are never put in that array: each write
 * queues as a patch until `TakeWrites` empties the queue. A texture made from a picture has
 * neither, and refuses writes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

// The signs are checked before the casts, which would turn a negative side into a huge count.
std::size_t PixelCount(Vec2i size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("An image cannot have a negative size");
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// `opacity` is given the distance from the centre, which is 1 at the middle of each edge.
SharedTexture MakeRound(float (*opacity)(float distance)) {
    constexpr int Side = 64;
    std::vector<Colour32> pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Maps pixels 0 to 63 onto -1 to 1. In the corners the distance reaches about 1.41, so
            // `opacity` must cope with values above 1.
            const float distance = Length(Vec2{x, y} * (2.0F / (Side - 1)) - 1.0F);
            pixels.push_back(Colour32::From(Colours::White.WithAlpha(opacity(distance))));
        }
    }
    return std::make_shared<Texture>(Vec2i{Side, Side}, std::move(pixels));
}

struct RoundTextures {
    SharedTexture spot = MakeRound([](float distance) { return glm::smoothstep(0.0F, 1.0F, 1 - distance); });
    SharedTexture disc = MakeRound([](float distance) { return glm::smoothstep(0.0F, 0.45F, 1 - distance); });
    SharedTexture firmDisc = MakeRound([](float distance) { return Clamp01((1 - distance) * 24); });
};

}  // namespace

Texture::Texture(Vec2i size, std::vector<Colour32> pixels, PixelCopy copy)
    : m_size(size), m_handsOver(copy == PixelCopy::HandedOver) {
    const std::size_t count = PixelCount(size);
    if (!pixels.empty() && pixels.size() != count)
        throw std::invalid_argument("A texture's pixels do not match its size");
    if (m_handsOver) {
        // The first pixels queue like any later write, covering the whole image; without them
        // nothing waits to be sent.
        if (!pixels.empty()) m_writes.push_back({{}, size, std::move(pixels)});
        return;
    }
    m_pixels = pixels.empty() ? std::vector(count, Colour32::From(Colours::Clear)) : std::move(pixels);
    m_rowVersions.assign(static_cast<std::size_t>(size.y), m_version);
}

Texture::Texture(Picture picture) : m_size(picture.size), m_picture(std::move(picture)) {}

void Texture::Write(Vec2i corner, Vec2i size, std::span<const Colour32> pixels) {
    const Vec2i end = corner + size;
    const bool inside = corner.x >= 0 && corner.y >= 0 && end.x <= m_size.x && end.y <= m_size.y;
    // Everything is checked before the version rises, so a refused write leaves the texture
    // unchanged.
    if (m_picture || !inside || pixels.size() != PixelCount(size)) {
        throw std::invalid_argument("These pixels do not fit the texture");
    }
    ++m_version;
    if (m_handsOver) {
        m_writes.push_back({corner, size, {pixels.begin(), pixels.end()}});
        return;
    }
    auto from = pixels.begin();
    for (std::ptrdiff_t row = corner.y; row < end.y; ++row, from += size.x) {
        // Rows lie one after another: in a texture 4 wide, column 1 of row 2 is pixel 9.
        std::copy_n(from, size.x, m_pixels.begin() + row * m_size.x + corner.x);
        m_rowVersions[static_cast<std::size_t>(row)] = m_version;
    }
}

std::vector<Texture::Patch> Texture::TakeWrites() const {
    // Set even if no writes were waiting, and never cleared.
    m_handedOver = true;
    return std::exchange(m_writes, {});
}

const Texture& SoftSpotTexture() { return *PerRun<RoundTextures>().spot; }
const Texture& SoftDiscTexture() { return *PerRun<RoundTextures>().disc; }
const Texture& FirmDiscTexture() { return *PerRun<RoundTextures>().firmDisc; }

}  // namespace Engine
