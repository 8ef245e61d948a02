#include "engine/platform/gl/Renderer.h"

#include <algorithm>
#include <chrono>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

using Clock = std::chrono::steady_clock;

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

/// Every OpenGL ES 3.0 driver has this many.
constexpr int Samples = 4;

glm::mat4 WorldToClip(const CameraView& view) {
    const glm::mat4 lens =
        glm::perspectiveLH_NO(Radians(view.fieldOfView), view.size.x / view.size.y, view.nearClip, view.farClip);
    return glm::translate(lens * glm::mat4_cast(Inverse(view.rotation)), -view.position);
}

glm::mat4 ScreenToClip(Vec2 size) { return glm::ortho(0.0F, size.x, 0.0F, size.y, -1e6F, 1e6F); }

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto mentions = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("SwiftShader");
}

}  // namespace

Renderer::Targets::Targets(Vec2i size, bool withSamples, bool forStream)
    : multisampled(withSamples),
      world(size, withSamples ? Samples : 0, Depths::ForDrawing),
      result(size, 0, Depths::None) {
    if (forStream) nextWorld.emplace(size, withSamples ? Samples : 0, world);
}

Renderer::Renderer(Smoothing smoothing) : m_smoothing(smoothing) {
    if (DrawsInSoftware()) m_governor.emplace();
}

void Renderer::DrawFrame(const Show& show) {
    if (!m_governor) {
        const Target& still = DrawStill();
        if (show) show(still);
        return;
    }
    // The scene is read while the last world is still being filled in.
    auto start = Clock::now();
    Collect();
    const float collecting = MillisecondsSince(start);
    AwaitFrame();
    start = Clock::now();
    Retarget(m_smoothing == Smoothing::AsTimeAllows && m_governor->Multisamples(m_list.size), true);
    // A stream that starts has no world waiting, so its first frame waits for its own.
    if (!m_begun) m_begun = BeginWorld(m_list, *m_targets, 0);
    Finish(*m_begun, m_list, *m_targets);
    if (show) show(m_targets->result);
    m_begun = BeginWorld(m_list, *m_targets, 1 - m_begun->slot);
    m_frameDrawn.emplace();
    m_handOverMilliseconds = collecting + MillisecondsSince(start);
}

// What a frame costs the game is the time until it was handed over and the time spent waiting for the rest.
void Renderer::AwaitFrame() {
    if (!m_frameDrawn) return;
    const auto start = Clock::now();
    m_frameDrawn->Wait();
    m_frameDrawn.reset();
    m_governor->Record(m_handOverMilliseconds + MillisecondsSince(start));
}

const Target& Renderer::DrawStill() {
    Collect();
    Retarget(true, m_governor.has_value());
    m_begun.reset();  // Its world is drawn over.
    Draw(m_list, *m_targets);
    return m_targets->result;
}

void Renderer::Collect() {
    m_list.CollectScene();
    m_textures.DropDead();
    for (const WorldPass& pass : m_list.passes) LoadTextures(pass.quads);
    LoadTextures(m_list.screen);
}

void Renderer::Retarget(bool multisampled, bool forStream) {
    if (m_targets && m_targets->result.Size() == m_list.size && m_targets->multisampled == multisampled &&
        m_targets->nextWorld.has_value() == forStream) {
        return;
    }
    m_begun.reset();  // Its world went with the old targets.
    m_targets.reset();
    if (multisampled) m_scenery.Forget();
    m_targets.emplace(m_list.size, multisampled, forStream);
}

void Renderer::LoadTextures(const QuadList& quads) {
    for (const QuadList::Batch& batch : quads.Batches()) {
        const Texture* texture = batch.style.texture;
        if (!texture) continue;
        LoadedTexture& loaded = m_textures.Of(*texture);
        if (loaded.version == texture->Version()) continue;
        if (const auto& picture = texture->AsPicture()) {
            Guarded([&] { RenderPicture(*picture, loaded); });
        } else {
            loaded.Update(*texture);
        }
        loaded.version = texture->Version();
    }
}

// A subject that was built only to be photographed goes again once it has been, with its meshes; otherwise every
// map that the player has paged through would stay in memory whole.
void Renderer::RenderPicture(const Picture& picture, LoadedTexture& texture) {
    const bool builtHere = !picture.subject.HasPrototype();
    DrawList list;
    list.CollectPicture(picture);
    const Targets targets(picture.size, true, false);
    Draw(list, targets);
    texture.CopyFrom(targets.result, picture.size);
    if (builtHere) picture.subject.DropPrototype();
}

void Renderer::Draw(const DrawList& list, const Targets& targets) {
    Finish(BeginWorld(list, targets, 0), list, targets);
}

// Colours are premultiplied throughout, so one blend serves see-through and additive things alike.
Renderer::BegunWorld Renderer::BeginWorld(const DrawList& list, const Targets& targets, int slot) {
    const BegunWorld begun{slot, !list.passes.empty(), list.backdrop};
    if (!begun.shown) return begun;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 0);
    targets.World(slot).Bind();
    if (!list.backdrop) glClear(GL_COLOR_BUFFER_BIT);
    for (const WorldPass& pass : list.passes) {
        const bool front = &pass == &list.passes.front();
        // Kept scenery has no samples of its own; but a frame with them is drawn once, or has time to spare.
        const Target* keepIn = front && !targets.multisampled ? &targets.World(slot) : nullptr;
        DrawPass(pass, list.light, front ? list.backdrop : std::nullopt, keepIn);
    }
    return begun;
}

void Renderer::Finish(const BegunWorld& begun, const DrawList& list, const Targets& targets) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 0);
    if (begun.shown) {
        const Target& world = targets.World(begun.slot);
        if (targets.multisampled) {
            world.CopyTo(targets.result);
        } else {
            m_edgeFilter.Apply(world, targets.result);
        }
        targets.result.Bind();
    } else {
        targets.result.Bind();
        if (begun.backdrop) {
            DrawBackdrop(*begun.backdrop);
        } else {
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    m_quads.Prepare(list.screen, ScreenToClip(list.size));
    m_quads.Draw(list.screen.Batches());
}

void Renderer::DrawPass(const WorldPass& pass, const Light& light, const std::optional<Backdrop>& backdrop,
                        const Target* world) {
    const glm::mat4 worldToClip = WorldToClip(pass.view);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_meshes.Prepare(pass, light, worldToClip, world != nullptr);
    if (world && m_meshes.HasScenery()) m_scenery.Draw(m_meshes, *world);
    m_meshes.DrawOtherOpaque();
    // A processor that draws then fills in the meshes while the rest is prepared.
    if (m_governor) glFlush();

    glDepthMask(GL_FALSE);
    if (backdrop) DrawBackdrop(*backdrop);

    const auto batches = pass.quads.Batches();
    const auto over = std::find_if(batches.begin(), batches.end(), [](auto& batch) { return batch.style.order >= 0; });
    glEnable(GL_BLEND);
    m_quads.Prepare(pass.quads, worldToClip);
    m_quads.Draw({batches.begin(), over});
    m_meshes.DrawSeeThrough();
    m_quads.Draw({over, batches.end()});
}

// On the far plane and after the opaque meshes, so that only the pixels they leave are filled.
void Renderer::DrawBackdrop(const Backdrop& backdrop) {
    const Colour32 top = Colour32::From(backdrop.top);
    const Colour32 bottom = Colour32::From(backdrop.bottom);
    m_backdrop.Clear();
    m_backdrop.Add(
        {}, Quad{{{{-1, -1, 1}, {}, bottom}, {{1, -1, 1}, {}, bottom}, {{1, 1, 1}, {}, top}, {{-1, 1, 1}, {}, top}}});
    glDisable(GL_BLEND);
    m_quads.Prepare(m_backdrop, glm::mat4{1});
    m_quads.Draw(m_backdrop.Batches());
}

}  // namespace Engine::Gl
