#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/SmoothingGovernor.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Draws the scene without a display, exactly as the window would: for screenshots and benchmarks.
/// Only one may exist at a time, and not beside a `Window`. It may outlive a `Runtime`.
class OffscreenRenderer {
public:
    /// Throws a `FatalError` when the machine has no OpenGL ES 3.0.
    explicit OffscreenRenderer(Smoothing smoothing = Smoothing::AsTimeAllows);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// Draws the scene as it stands, at the `Screen`'s size. Like the window, it waits only for the frame
    /// before, so that the drawing goes on while the game steps, and smooths edges in a cheaper way while frames
    /// are slow.
    void Draw();
    /// The pixels that the last `Draw` showed, or none when a capture has come since.
    std::optional<Texture> Shown();
    /// Draws at the best quality, and reads the pixels back.
    Texture Capture();
    /// Captures into a file. Throws a `FatalError` when it cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
