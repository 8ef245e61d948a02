/*
 * Settles the layout of the canvases and groups in a bounded number of passes, and walks the
 * object tree to paint a layer or to find what lies under a point. Both walks take a parent before
 * its children and stop at a rectangle that belongs to another layer, so hits are gathered in
 * painting order. Painting hands its painter down by value: what a rectangle changes in it reaches
 * its own subtree but not its siblings.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Raycaster.h"

namespace Engine {
namespace {

// Sorts camera canvases below the screen's other ones and above UnderAllCanvases, provided sorting
// orders stay far below a million: an order of 5 becomes -999,995.
constexpr int CameraCanvasOffset = -1'000'000;
/// A group's rebuild can resize a group above or below it; each pass settles one more level.
constexpr int MostLayoutPasses = 4;

}  // namespace

void UiTree::Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }
void UiTree::Remove(Canvas& canvas) { std::erase(m_canvases, Ref<Canvas>(canvas)); }
void UiTree::Add(LayoutGroup& group) { m_groups.emplace_back(group); }
void UiTree::Remove(LayoutGroup& group) { std::erase(m_groups, Ref<LayoutGroup>(group)); }

void UiTree::UpdateLayout() {
    for (const auto& canvas : m_canvases) canvas->FitToScreen();
    bool changed = true;
    // Stops after a pass that changed nothing. Groups still changing after the last pass go on at
    // the next call.
    for (int pass = 0; changed && pass < MostLayoutPasses; ++pass) {
        changed = false;
        for (const auto& group : m_groups) Guarded([&] { changed |= group->RebuildIfChanged(); });
    }
}

const Canvas& UiTree::RootOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    // Goes on to the top instead of stopping at the first canvas found, so the outermost wins. A
    // canvas with none above it is its own root.
    for (ObjectRef above = canvas.Object().Parent(); above; above = above->Parent()) {
        if (const auto outer = above->Get<Canvas>()) root = outer.Get();
    }
    return *root;
}

bool UiTree::IsOnShownCanvas(const SceneObject& object) {
    bool found = false;
    // Starts at the object itself, so a canvas on it counts as well.
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const auto canvas = at->Get<Canvas>();
        if (canvas && !canvas->IsActiveAndEnabled()) return false;
        found = found || canvas;
    }
    return found;
}

bool UiTree::IsShownLayer(const Canvas& canvas) {
    // A nested canvas that does not override sorting is no layer: it is painted and hit as part of
    // the one around it.
    return canvas.IsEnabled() && (canvas.overrideSorting || canvas.IsRoot()) && IsOnShownCanvas(canvas.Object());
}

std::optional<int> UiTree::ScreenOrderOf(const Canvas& canvas) {
    if (canvas.Mode() == CanvasMode::World || !IsShownLayer(canvas)) return std::nullopt;
    // The root decides for the canvases nested in it: below a world root, none has a place on the
    // screen, whatever its own mode.
    const CanvasMode mode = RootOf(canvas).Mode();
    if (mode == CanvasMode::World) return std::nullopt;
    return canvas.sortingOrder + (mode == CanvasMode::Camera ? CameraCanvasOffset : 0);
}

bool UiTree::BelongsTo(const RectTransform& rectangle, const Canvas& layer) {
    const Canvas* canvas = rectangle.m_canvas.Get();
    // A rectangle without a canvas goes with the layer being walked, as does an enabled canvas
    // that leaves sorting alone. A disabled canvas, or one that sorts itself, cuts its whole
    // subtree off from this walk.
    return !canvas || canvas == &layer || (canvas->IsEnabled() && !canvas->overrideSorting);
}

void UiTree::PaintLayer(const Canvas& layer, Painter painter) {
    // PaintTree starts at the layer's own object, so what the parts above it do to the painter has
    // to be applied first.
    ApplyAncestors(layer.Object(), painter);
    PaintTree(layer.Object(), layer, painter);
}

void UiTree::ApplyParts(const RectTransform& rectangle, Painter& painter) {
    // A replacement sprite holds for one rectangle, so the one inherited from above is cleared
    // before this rectangle's parts can set their own.
    painter.replacementSprite = nullptr;
    for (const auto& part : rectangle.m_parts) {
        if (part && part->IsEnabled()) part->Affect(painter);
    }
}

void UiTree::ApplyAncestors(const SceneObject& object, Painter& painter) {
    const ObjectRef parent = object.Parent();
    if (!parent) return;
    // Recurses first, so that parts apply from the root down, in the order PaintTree would have
    // met them.
    ApplyAncestors(*parent, painter);
    if (const auto rectangle = parent->Get<RectTransform>()) ApplyParts(*rectangle, painter);
}

void UiTree::PaintTree(const SceneObject& object, const Canvas& layer, Painter painter) {
    if (const auto rectangle = object.Get<RectTransform>()) {
        if (!BelongsTo(*rectangle, layer)) return;
        ApplyParts(*rectangle, painter);
        // A tint faded to nothing ends the walk for the whole subtree, whereas a graphic whose own
        // colour is transparent skips itself alone and its children are still painted.
        if (painter.tint.a <= 0) return;
        if (const Graphic* graphic = rectangle->m_graphic.Get(); graphic && graphic->IsEnabled()) {
            painter.pose = object.WorldPose();
            if (graphic->colour.a > 0) graphic->Paint(painter);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveInTree()) PaintTree(object.Child(i), layer, painter);
    }
}

std::vector<ObjectRef> UiTree::HitsAt(Vec2 point) const {
    std::vector<std::tuple<int, std::uint64_t, const Canvas*>> layers;
    for (const auto& canvas : m_canvases) {
        if (const auto order = ScreenOrderOf(*canvas)) layers.emplace_back(*order, canvas->Serial(), canvas.Get());
    }
    // Sorts by order and then by serial, so canvases of equal order keep a steady sequence.
    std::sort(layers.begin(), layers.end());

    std::vector<ObjectRef> hits;
    for (const auto& [order, serial, layer] : layers) CollectHits(layer->Object(), *layer, false, point, hits);
    // Hits were gathered from the bottom layer up and parents before children; reversed, the
    // topmost comes first.
    std::reverse(hits.begin(), hits.end());
    std::erase_if(hits, [point](const ObjectRef& hit) { return !PassesFilters(*hit, point); });
    return hits;
}

void UiTree::CollectHits(SceneObject& object, const Canvas& layer, bool hittable, Vec2 point,
                         std::vector<ObjectRef>& hits) {
    if (const auto rectangle = object.Get<RectTransform>()) {
        if (!BelongsTo(*rectangle, layer)) return;
        // Each canvas decides anew for what lies below it: a nested one needs an enabled Raycaster
        // of its own and does not inherit the outer one's.
        if (rectangle->m_canvas) {
            const auto raycaster = object.Get<Raycaster>();
            hittable = raycaster && raycaster->IsEnabled();
        }
        const Graphic* graphic = rectangle->m_graphic.Get();
        // The colour is not asked about, so a fully transparent graphic can still be hit.
        if (hittable && graphic && graphic->raycastTarget && graphic->IsEnabled() &&
            rectangle->ContainsScreenPoint(point, graphic->raycastInsets)) {
            hits.emplace_back(object);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveInTree()) CollectHits(object.Child(i), layer, hittable, point, hits);
    }
}

bool UiTree::PassesFilters(const SceneObject& object, Vec2 point) {
    bool passes = true;
    // Climbs past the layer to the root, so a part or filter on an ancestor can turn the point
    // away from everything below it.
    for (const SceneObject* at = &object; at && passes; at = at->Parent().Get()) {
        for (const auto& part : at->GetAll<UiComponent>()) passes &= !part->IsEnabled() || part->Admits(point);
        for (const auto& filter : at->GetAll<IRaycastFilter>()) {
            Guarded([&] { passes &= filter->IsRaycastLocationValid(point); });
        }
    }
    return passes;
}

}  // namespace Engine
