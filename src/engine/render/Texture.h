#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Light.h"

namespace Engine {

/// A photograph of a model's meshes on a transparent background, such as a portrait. No callback of the model runs.
struct Picture {
    Template subject;
    Vec2i size{256, 256};  ///< In pixels.
    /// Where the camera looks, in degrees: x down, y round. The default shows the front from a little above.
    Vec3 turn{15, 200, 0};
    float fieldOfView = 20;
    /// The camera stands where the subject just fits. Above 1 it moves closer, and crops.
    float zoom = 1;
    /// The box to fit, in the subject's space. None: all of the subject's meshes.
    std::optional<Bounds> frame;
    Light light{.towardsSun = {0.5F, 0.7F, 0.6F}};  ///< The default falls on the front of the subject.
};

/// Whether a texture keeps its own copy of its pixels once the renderer has them.
enum class PixelCopy {
    Kept,
    /// For an image that is only ever drawn, such as a page of rasterised sprites: each write waits here only
    /// until the renderer has sent it. Only one renderer may draw such a texture.
    HandedOver,
};

/// An image that the renderer takes over when it is first drawn, and again after each change.
/// Rows run from the top, so (0, 0) is the top-left corner in pixels and in texture coordinates.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A rectangle of pixels, written and not yet sent.
    struct Patch {
        Vec2i corner;
        Vec2i size;
        std::vector<Colour32> pixels;
    };

    /// Without pixels it is clear. Alpha is not premultiplied.
    explicit Texture(Vec2i size, std::vector<Colour32> pixels = {}, PixelCopy copy = PixelCopy::Kept);
    /// Rendered once, when it is first drawn. It has no pixels to read or write.
    explicit Texture(Picture picture);

    Vec2i Size() const { return m_size; }
    /// Empty where they are handed over.
    std::span<const Colour32> Pixels() const { return m_pixels; }
    const std::optional<Picture>& AsPicture() const { return m_picture; }

    /// Replaces a rectangle, which must lie inside. Only the rows that it touches are sent again.
    void Write(Vec2i corner, Vec2i size, std::span<const Colour32> pixels);

    /// Rises with each write.
    std::uint32_t Version() const { return m_version; }
    /// The version that last changed a row, where pixels are kept.
    std::uint32_t RowVersion(int row) const { return m_rowVersions[static_cast<std::size_t>(row)]; }

    // For the renderer, where pixels are handed over. What has not been written is never drawn, so it is
    // neither sent nor kept.
    bool HandsOver() const { return m_handsOver; }
    /// Whether a renderer has taken writes already, so that another would lack them.
    bool WasHandedOver() const { return m_handedOver; }
    /// The writes since the last call, oldest first. They are gone from here afterwards.
    std::vector<Patch> TakeWrites() const;

private:
    Vec2i m_size;
    std::vector<Colour32> m_pixels;
    std::optional<Picture> m_picture;
    std::uint32_t m_version = 1;
    std::vector<std::uint32_t> m_rowVersions;
    bool m_handsOver = false;
    // Handing over changes where the pixels are, not what they are.
    mutable bool m_handedOver = false;
    mutable std::vector<Patch> m_writes;
};

/// How textures are held: `std::make_shared<Texture>(...)`.
using SharedTexture = std::shared_ptr<Texture>;

/// White, fading from opaque at the centre to clear at the rim: for glows and smoke.
const Texture& SoftSpotTexture();
/// White and opaque but for a soft rim: for shadows.
const Texture& SoftDiscTexture();
/// White and opaque inside a circle with a crisp rim: for puffs.
const Texture& FirmDiscTexture();

}  // namespace Engine
