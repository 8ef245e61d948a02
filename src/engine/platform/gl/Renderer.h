#pragma once

#include <functional>
#include <optional>

#include "engine/platform/SmoothingGovernor.h"
#include "engine/platform/gl/EdgeFilter.h"
#include "engine/platform/gl/KeptScenery.h"
#include "engine/platform/gl/MeshPainter.h"
#include "engine/platform/gl/QuadPainter.h"

namespace Engine::Gl {

/// Turns draw lists into pixels.
class Renderer {
public:
    /// Puts a finished picture where it is seen. It runs before the next world is begun, so that it waits
    /// only for the picture itself.
    using Show = std::function<void(const Target&)>;

    explicit Renderer(Smoothing smoothing = Smoothing::AsTimeAllows);

    /// Draws the scene as it stands, as one of a stream of frames: as finely as there is time for.
    ///
    /// With a graphics card the frame is drawn and shown at once. In software the world is finished a frame
    /// late: the call smooths the world that the call before began, lays this frame's screen on it and shows
    /// that, and only then begins this frame's world. So the processor's other threads fill the world in while
    /// the game steps, and nothing waits for them in the middle of a frame.
    void DrawFrame(const Show& show = {});
    /// Returns once the work that `DrawFrame` handed over is drawn.
    void AwaitFrame();
    /// Draws the scene as it stands, at the best quality. The result is good until the next call.
    const Target& DrawStill();

private:
    /// Only the world's edges are smoothed. The screen's quads have soft edges of their own, and go on top.
    struct Targets {
        /// A stream of frames draws each world while the one before waits to be finished, so it needs two. They
        /// share one depth buffer, since a finished world's depths are never read.
        Targets(Vec2i size, bool withSamples, bool forStream);

        const Target& World(int slot) const { return slot == 0 ? world : *nextWorld; }

        bool multisampled;
        Target world;
        std::optional<Target> nextWorld;
        Target result;
    };

    /// A world that has been handed over, with what its frame needs to be finished.
    struct BegunWorld {
        int slot;
        bool shown;  ///< False where the frame had no world, only the backdrop.
        std::optional<Backdrop> backdrop;
    };

    void Collect();
    /// Makes the targets anew when the frame needs others, and forgets the world begun in the old ones.
    void Retarget(bool multisampled, bool forStream);
    void LoadTextures(const QuadList& quads);
    void RenderPicture(const Picture& picture, LoadedTexture& texture);
    /// Draws the whole list at once.
    void Draw(const DrawList& list, const Targets& targets);
    BegunWorld BeginWorld(const DrawList& list, const Targets& targets, int slot);
    /// Smooths the world into the result, or fills it with the backdrop, and puts the list's screen on top.
    void Finish(const BegunWorld& begun, const DrawList& list, const Targets& targets);
    /// With a `world` to lay it into, the scenery is kept from frame to frame.
    void DrawPass(const WorldPass& pass, const Light& light, const std::optional<Backdrop>& backdrop,
                  const Target* world);
    void DrawBackdrop(const Backdrop& backdrop);

    Smoothing m_smoothing;
    std::optional<SmoothingGovernor> m_governor;  ///< None with a graphics card.
    std::optional<Fence> m_frameDrawn;            ///< While a frame is being drawn in software.
    std::optional<BegunWorld> m_begun;            ///< The world that the next frame finishes.
    float m_handOverMilliseconds = 0;             ///< That the frame took before it was handed over.
    TextureCache m_textures;
    MeshPainter m_meshes;
    QuadPainter m_quads{m_textures};
    EdgeFilter m_edgeFilter;
    DrawList m_list;
    QuadList m_backdrop;
    std::optional<Targets> m_targets;
    KeptScenery m_scenery;
};

}  // namespace Engine::Gl
