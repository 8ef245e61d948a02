#pragma once

#include <optional>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutGroup;

/// Knows the running canvases and layout groups, and walks the objects under them. Only the engine uses it.
///
/// A layer is a canvas that is sorted on its own, a root or one that overrides sorting, with what lies
/// below it down to the next such canvas. Drawing and hit testing share that order.
class UiTree {
public:
    // Where the things that are not canvases lie among the screen's layers.
    static constexpr int UnderAllCanvases = -2'000'000;
    static constexpr int OverAllCanvases = 2'000'000;

    static UiTree& Current() { return PerRun<UiTree>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

    /// Fits the canvases to the screen and rebuilds the layout groups whose contents have changed.
    void UpdateLayout();

    /// The objects whose graphics are hit, the topmost first.
    std::vector<ObjectRef> HitsAt(Vec2 point) const;

    static const Canvas& RootOf(const Canvas& canvas);
    /// Whether the object is under a canvas, and under enabled ones only.
    static bool IsOnShownCanvas(const SceneObject& object);
    static bool IsShownLayer(const Canvas& canvas);
    /// None unless it is a layer that shows on the screen.
    static std::optional<int> ScreenOrderOf(const Canvas& canvas);
    static void PaintLayer(const Canvas& layer, Painter painter);

private:
    static bool BelongsTo(const RectTransform& rectangle, const Canvas& layer);
    static void ApplyParts(const RectTransform& rectangle, Painter& painter);
    static void ApplyAncestors(const SceneObject& object, Painter& painter);
    static void PaintTree(const SceneObject& object, const Canvas& layer, Painter painter);
    static void CollectHits(SceneObject& object, const Canvas& layer, bool hittable, Vec2 point,
                            std::vector<ObjectRef>& hits);
    static bool PassesFilters(const SceneObject& object, Vec2 point);

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<LayoutGroup>> m_groups;
};

}  // namespace Engine
