/*
 * Draws frames in the OpenGL context of an offscreen window and hands their pixels back as
 * textures or a PNG file. `Draw` only remembers which target was shown, and `Shown` reads it back
 * on request, so a frame that nobody asks for costs no read-back. `Capture` draws a still instead
 * and forgets that target, and `SavePng` writes what `Capture` returns.
 */
#include "engine/platform/OffscreenRenderer.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/gl/Renderer.h"

namespace Engine {

namespace {

Texture Read(const Gl::Target& target) {
    const Vec2i size = target.Size();
    const auto width = static_cast<std::size_t>(size.x);
    std::vector<Colour32> pixels(width * size.y);
    target.Bind();
    for (int row = 0; row < size.y; ++row) {
        // OpenGL counts rows from the bottom, so the picture is turned over as it is read: with
        // 960 rows, row 0 comes from 959.
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * width]);
    }
    for (Colour32& pixel : pixels) pixel.a = 255;  // As a window would show it.
    return Texture(size, std::move(pixels));
}

}  // namespace

struct OffscreenRenderer::Parts {
    explicit Parts(Smoothing smoothing) : renderer(smoothing) {}

    // Built in this order and destroyed in reverse: the window needs SDL's video, and the renderer
    // the window's context.
    VideoSystem video{VideoSystem::Driver::Offscreen};
    GlWindow window{"", {16, 16}};
    Gl::Renderer renderer;
    const Gl::Target* shown = nullptr;  ///< Good until the next drawing.
};

OffscreenRenderer::OffscreenRenderer(Smoothing smoothing) : m_parts(std::make_unique<Parts>(smoothing)) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw() {
    m_parts->renderer.DrawFrame([this](const Gl::Target& frame) { m_parts->shown = &frame; });
}

std::optional<Texture> OffscreenRenderer::Shown() {
    if (!m_parts->shown) return std::nullopt;
    return Read(*m_parts->shown);
}

Texture OffscreenRenderer::Capture() {
    m_parts->shown = nullptr;
    return Read(m_parts->renderer.DrawStill());
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) {
    const Texture shot = Capture();
    auto* pixels = const_cast<Colour32*>(shot.Pixels().data());  // NOLINT: the surface is only read.
    // The surface borrows these pixels without copying them, so `shot` must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, shot.Size().x, shot.Size().y, 32, shot.Size().x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FatalError(Fmt("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
