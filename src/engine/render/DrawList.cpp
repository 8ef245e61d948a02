/*
 * Fills a DrawList from the running scene or from a picture's subject. For a scene, the main
 * camera and then its overlays each fill a pass, whose quads are sorted at its end, and the
 * screen's drawables follow in their own order. For a picture, the subject's renderers fill one
 * pass, and only then is the view fitted to what they added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// The empty pass at `index`, which is at most one past the last.
WorldPass& BeginPass(std::vector<WorldPass>& passes, std::size_t index) {
    // An old pass keeps its lists' memory. The reference returned is good only until another pass
    // is appended, so each pass is filled before the next is begun.
    if (index == passes.size()) passes.emplace_back();
    passes[index].meshes.clear();
    passes[index].quads.Clear();
    return passes[index];
}

// Here and below by index, since drawing may enable more drawables.
void CollectWorld(const Camera& camera, WorldPass& pass) {
    pass.view = camera.View();
    for (std::size_t i = 0; i < Drawable::All().size(); ++i) {
        Drawable& drawable = *Drawable::All()[i];
        if ((camera.cullingMask & Layers::Mask(drawable.Object().Layer())) == 0) continue;
        Guarded([&] { drawable.DrawInWorld(pass); });
    }
    // Overlays leave the debug lines out, or they would be drawn again for each one.
    if (camera.role == CameraRole::Base) DebugLines::Detail::AddTo(pass);
    pass.quads.SortByOrder();
}

void CollectScreen(QuadList& screen) {
    std::vector<std::tuple<int, std::uint64_t, Drawable*>> layers;
    for (Drawable* drawable : Drawable::All()) {
        if (const auto order = drawable->ScreenOrder()) layers.emplace_back(*order, drawable->Serial(), drawable);
    }
    // Drawing goes by this sorted copy, so a drawable that is enabled meanwhile waits for the next
    // frame.
    std::sort(layers.begin(), layers.end());
    for (const auto& layer : layers) Guarded([&] { std::get<Drawable*>(layer)->DrawOnScreen(screen); });
}

/// The points that a picture must show.
std::vector<Vec3> Extremes(const Picture& picture, const std::vector<MeshInstance>& meshes) {
    std::vector<Vec3> points;
    if (picture.frame) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number choose the minimum or maximum on each axis: corner 5 has x
            // and z at the maximum and y at the minimum.
            const Vec3 side{corner & 1, (corner >> 1) & 1, corner >> 2};
            points.push_back(picture.frame->min + picture.frame->Size() * side);
        }
        return points;
    }
    for (const MeshInstance& instance : meshes) {
        for (const MeshVertex& vertex : instance.mesh->Vertices())
            points.push_back(instance.pose.ToWorld(vertex.position));
    }
    return points;
}

/// Moves the view, without turning it, to the nearest place from which it shows all the points.
void FitView(CameraView& view, const std::vector<Vec3>& points, float zoom) {
    if (points.empty()) return;
    constexpr float Margin = 0.96F;
    // A smaller slope moves the camera farther back, so the margin leaves a rim and a zoom below 1
    // shrinks the subject.
    const Vec2 slope = view.HalfExtent() * Margin * zoom;

    // Each side of the view's pyramid is pushed in until it touches a point; the camera is where they meet.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    float deepest = high.x;
    for (const Vec3 point : points) {
        const Vec3 seen = Inverse(view.rotation) * point;
        // Slides each point along the sides' slopes to depth 0. Points at x -1 and 1 with z 0 and
        // a slope of 0.5 give low -1 and high 1, so a depth of -2, from where half the width seen
        // is just 1.
        low = glm::min(low, Vec2{seen} + slope * seen.z);
        high = glm::max(high, Vec2{seen} - slope * seen.z);
        deepest = std::max(deepest, seen.z);
    }
    const Vec2 depths = (low - high) / (slope * 2.0F);
    // The lesser depth is farther back, so the axis that needs more room decides and the other has
    // some to spare.
    const float depth = std::min(depths.x, depths.y);
    view.position = view.rotation * Vec3{(low + high) * 0.5F, depth};
    // The clip planes scale with the subject: if its farthest point is 100 ahead, they lie at 5
    // and 2000.
    view.nearClip = (deepest - depth) / 20;
    view.farClip = (deepest - depth) * 20;
}

}  // namespace

void QuadList::Add(const QuadStyle& style, std::span<const Quad> quads) {
    if (quads.empty()) return;
    // Only the last batch ever grows, which keeps each batch's quads in one unbroken run from
    // `first`.
    if (m_batches.empty() || m_batches.back().style != style) {
        m_batches.push_back({style, static_cast<std::uint32_t>(m_quads.size())});
    }
    m_batches.back().count += static_cast<std::uint32_t>(quads.size());
    m_quads.insert(m_quads.end(), quads.begin(), quads.end());
}

void QuadList::Clear() {
    m_quads.clear();
    m_batches.clear();
}

void QuadList::SortByOrder() {
    m_quads.swap(m_unsortedQuads);
    m_batches.swap(m_unsortedBatches);
    Clear();
    std::sort(m_unsortedBatches.begin(), m_unsortedBatches.end(), [](const Batch& a, const Batch& b) {
        // `std::sort` may reorder equals, so `first` breaks ties. It differs between batches
        // because Add makes no empty ones.
        return std::tie(a.style.order, a.first) < std::tie(b.style.order, b.first);
    });
    // Add also joins batches that sorting has made neighbours: styles A, B, A with orders 0, 1, 0
    // end as two batches.
    for (const Batch& batch : m_unsortedBatches) Add(batch.style, {&m_unsortedQuads[batch.first], batch.count});
}

void WorldPass::AddLine(Vec3 from, Vec3 to, float width, Colour colour, const QuadStyle& style) {
    // At right angles to both the line and the direction to the camera, so the strip shows its
    // full width.
    const Vec3 side = Normalised(Cross(to - from, view.position - from)) * (width / 2);
    const Colour32 shade = Colour32::From(colour);
    quads.Add(style, Quad{{{from - side, {0, 0}, shade},
                           {from + side, {0, 1}, shade},
                           {to + side, {1, 1}, shade},
                           {to - side, {1, 0}, shade}}});
}

void DrawList::CollectScene() {
    size = Screen::Current().Size();
    const Ref<Lighting> lighting = Lighting::Current();
    light = lighting ? lighting->light : Light{};
    backdrop = lighting ? lighting->backdrop : Backdrop{};

    std::size_t used = 0;
    if (const Ref<Camera> main = Camera::Main()) {
        CollectWorld(*main, BeginPass(passes, used++));
        for (const Ref<Camera>& overlay : main->stack) {
            if (overlay && overlay->IsActiveAndEnabled()) CollectWorld(*overlay, BeginPass(passes, used++));
        }
    }
    // Drops passes left from a frame with more cameras. Without a main camera none remain, but the
    // screen is still collected.
    passes.resize(used);

    screen.Clear();
    CollectScreen(screen);
}

void DrawList::CollectPicture(const Picture& picture) {
    *this = {.size = picture.size, .light = picture.light};
    WorldPass& pass = passes.emplace_back();
    pass.finest = true;
    // Asked directly and not through `Drawable::All`, so neither layers nor a camera's culling
    // mask count here.
    for (const auto& renderer : picture.subject.Prototype().GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) renderer->DrawInWorld(pass);
    }
    pass.view = {.rotation = FromEuler(picture.turn), .fieldOfView = picture.fieldOfView, .size = picture.size};
    FitView(pass.view, Extremes(picture, pass.meshes), picture.zoom);
}

}  // namespace Engine
