#include "playtest/Inspection.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SvgFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/guides/TutorialMask.h"
#include "game/guides/View_TutorialPage.h"
#include "playtest/Controls.h"
#include "playtest/Finger.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

Rect WholeScreen() { return {0, 0, Screen::Current().Size().x, Screen::Current().Size().y}; }

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 0.5F;
    const Vec2 excess = glm::max(outer.Min() - inner.Min(), inner.Max() - outer.Max());
    return std::max(excess.x, excess.y) <= Rounding;
}

bool FillsScreen(const SceneObject& object) {
    return Encloses(object.Get<RectTransform>()->ScreenRect(), WholeScreen());
}

/// A list's items are meant to pass out of its view, whether the list clips them or bars hide its ends.
bool IsScrolledAway(const SceneObject& object, const Rect& area) {
    const auto clip = object.GetInParents<RectClip>();
    if (clip && !Encloses(clip->Rectangle().ScreenRect(), area)) return true;
    const auto scroller = object.GetInParents<ScrollView>();
    if (!scroller) return false;
    if (const ObjectRef viewport = scroller->content ? scroller->content->Object().Parent() : nullptr) {
        const Rect view = viewport->Get<RectTransform>()->ScreenRect();
        const Vec2 gap = glm::max(view.Min() - area.Max(), area.Min() - view.Max());
        if (std::max(gap.x, gap.y) >= 0) return true;  // Wholly out of the view, behind what lies round it.
    }
    return !Encloses(WholeScreen(), area) && !Encloses(scroller->Object().Get<RectTransform>()->ScreenRect(), area);
}

/// A backdrop that catches taps beside something may run past the screen's edges on purpose.
bool SpansScreen(const Rect& area) {
    const Rect screen = WholeScreen();
    const bool acrossX = area.Min().x <= screen.Min().x && area.Max().x >= screen.Max().x;
    const bool acrossY = area.Min().y <= screen.Min().y && area.Max().y >= screen.Max().y;
    return acrossX || acrossY;
}

/// The letters, without the empty part of the text's rectangle.
Rect InkOf(const Text& text) {
    const Rect box = text.Rectangle().ScreenRect();
    const Vec2 size = text.TextSize() * Vec2(text.Object().WorldScale());
    const Vec2 corner = box.Min() + (box.Size() - size) * text.style.alignment;
    return {corner.x, corner.y, size.x, size.y};
}

/// A text that stands in the world, over a tile.
bool IsSign(const Text& text) {
    return UiTree::RootOf(*text.Object().GetInParents<Canvas>()).Mode() == CanvasMode::World;
}

std::string FlawOf(const Text& text) {
    if (text.Overflows()) return Fmt("\"{}\" overflows", text.GetText());
    if (IsSign(text) || Encloses(WholeScreen(), InkOf(text)) || IsScrolledAway(text.Object(), InkOf(text))) return {};
    return Fmt("\"{}\" is cut off by the screen's edge", text.GetText());
}

// A lookup that finds no sprite leaves a white rectangle.
std::string FlawOf(const Image& image) {
    if (!image.sprite) return image.colour == Colours::White ? "has no sprite" : "";
    try {
        image.sprite.Check();
    } catch (const FatalError& error) {
        return error.what();
    }
    return {};
}

/// What lies over the target at a point, top first.
std::vector<ObjectRef> CoversOf(const SceneObject& target, Vec2 point) {
    std::vector<ObjectRef> hits = Pointer::UiAt(point);
    hits.erase(std::ranges::find_if(hits, [&](const ObjectRef& hit) { return hit->IsInside(target); }), hits.end());
    return hits;
}

std::string FlawOfControl(const ObjectRef& control) {
    const auto rectangle = control->Get<RectTransform>();
    const Vec2 middle =
        rectangle ? rectangle->ScreenRect().Centre() : Vec2(Camera::Main()->WorldToScreen(control->Position()));
    const Rect area = rectangle ? rectangle->ScreenRect() : Rect{middle.x, middle.y, 0, 0};
    if (IsScrolledAway(*control, area)) return {};
    if (!Encloses(WholeScreen(), area) && !SpansScreen(area)) return "is not wholly on the screen";
    if (Finger::Reach(control)) return {};

    const std::vector<ObjectRef> covers = CoversOf(*control, middle);
    if (std::ranges::any_of(covers, [](const ObjectRef& cover) { return FillsScreen(*cover); })) return {};
    return covers.empty() ? "cannot be hit" : "is covered by " + PathOf(*covers.front());
}

/// Whether a graphic can be seen at all.
bool IsVisible(const Graphic& graphic) {
    constexpr float LeastVisibleAlpha = 0.1F;
    return graphic.IsShown() && graphic.colour.a * Opacity(graphic.Object()) >= LeastVisibleAlpha;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A picture as it is drawn, to tell where it covers what lies under it.
class Silhouette {
public:
    explicit Silhouette(const Image& picture)
        : m_shape(picture.Rectangle()), m_raster(SvgFile::Named(picture.sprite.Name()).Rasterise(Resolution)) {}

    /// Whether any part of the area lies under an opaque pixel, seen a few pixels apart.
    bool Covers(const Rect& area) const {
        constexpr float Step = 2;
        for (float y = area.y; y <= area.Max().y; y += Step) {
            for (float x = area.x; x <= area.Max().x; x += Step) {
                if (IsOpaqueAt({x, y})) return true;
            }
        }
        return false;
    }

    /// Where its opaque pixels lie on the screen, or nothing where it has none.
    std::optional<Rect> InkBounds() const {
        const Rect local = m_shape.LocalRect();
        const Pose& pose = m_shape.Object().WorldPose();
        std::vector<Vec2> centres;
        for (int row = 0; row < m_raster.size.y; ++row) {
            for (int column = 0; column < m_raster.size.x; ++column) {
                const auto index = static_cast<std::size_t>(row * m_raster.size.x + column);
                if (m_raster.pixels[index].a < Opaque) continue;
                // Rows run from the top.
                const Vec2 share = (Vec2(column, m_raster.size.y - 1 - row) + 0.5F) / Vec2(m_raster.size);
                centres.push_back(Vec2(pose.ToWorld({local.Min() + share * local.Size(), 0})));
            }
        }
        return centres.empty() ? std::nullopt : std::optional(BoundsOf(centres));
    }

private:
    static constexpr int Resolution = 64;
    static constexpr std::uint8_t Opaque = 128;

    bool IsOpaqueAt(Vec2 point) const {
        const Rect local = m_shape.LocalRect();
        const Vec2 share = (m_shape.ScreenToLocal(point) - local.Min()) / local.Size();
        if (share.x < 0 || share.x >= 1 || share.y < 0 || share.y >= 1) return false;
        // Rows run from the top.
        const Vec2i pixel{static_cast<int>(share.x * static_cast<float>(m_raster.size.x)),
                          static_cast<int>((1 - share.y) * static_cast<float>(m_raster.size.y))};
        const std::size_t index = static_cast<std::size_t>(std::min(pixel.y, m_raster.size.y - 1) * m_raster.size.x +
                                                           std::min(pixel.x, m_raster.size.x - 1));
        return m_raster.pixels[index].a >= Opaque;
    }

    const RectTransform& m_shape;
    Raster m_raster;
};

/// What can be seen of an object and all in it.
std::optional<Rect> DrawnArea(const SceneObject& object) {
    std::vector<Vec2> corners;
    for (const Ref<Image>& image : object.GetAllInChildren<Image>()) {
        if (!IsVisible(*image)) continue;
        const Rect area = image->Rectangle().ScreenRect();
        corners.insert(corners.end(), {area.Min(), area.Max()});
    }
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) {
        if (!IsVisible(*text) || text->GetText().empty()) continue;
        const Rect ink = InkOf(*text);
        corners.insert(corners.end(), {ink.Min(), ink.Max()});
    }
    return corners.empty() ? std::nullopt : std::optional(BoundsOf(corners));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// When a graphic is drawn: the screen order of its layer, the layer's serial, and the places among their
/// siblings of the objects from the layer down to it. None for what is not on the screen's layers.
using DrawingPlace = std::tuple<int, std::uint64_t, std::vector<int>>;

std::optional<DrawingPlace> DrawingPlaceOf(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const auto canvas = at->Get<Canvas>();
        if (canvas && (canvas->overrideSorting || canvas->IsRoot())) {
            const auto order = UiTree::ScreenOrderOf(*canvas);
            if (!order) return std::nullopt;
            std::ranges::reverse(path);
            return DrawingPlace{*order, canvas->Serial(), std::move(path)};
        }
        path.push_back(at->SiblingIndex());
    }
    return std::nullopt;
}

/// A picture that lets little of what lies under it show through: a shade that only dims is not one.
class Cover {
public:
    static std::optional<Cover> Of(const Image& picture) {
        constexpr float LeastHidingAlpha = 0.8F;
        if (!IsVisible(picture) || picture.colour.a * Opacity(picture.Object()) < LeastHidingAlpha) return {};
        auto place = DrawingPlaceOf(picture.Object());
        if (!place) return {};
        return Cover(picture, std::move(*place));
    }

    const SceneObject& Object() const { return m_picture.Object(); }
    const DrawingPlace& Place() const { return m_place; }
    const Rect& Area() const { return m_area; }

    bool Hides(Vec2 point) const {
        if (!m_area.Contains(point)) return false;
        if (!m_silhouette && m_picture.sprite && m_picture.mode != ImageMode::Tiled) m_silhouette.emplace(m_picture);
        return !m_silhouette || m_silhouette->Covers({point.x, point.y, 0, 0});
    }

private:
    Cover(const Image& picture, DrawingPlace place)
        : m_picture(picture), m_place(std::move(place)), m_area(picture.Rectangle().ScreenRect()) {
        if (picture.mode == ImageMode::Filled) {
            const Vec2 missing = m_area.Size() * (1 - std::clamp(picture.fillAmount, 0.0F, 1.0F));
            const FillFrom from = picture.fillFrom;
            if (from == FillFrom::Left || from == FillFrom::Right) m_area.width -= missing.x;
            if (from == FillFrom::Right) m_area.x += missing.x;
            if (from == FillFrom::Bottom || from == FillFrom::Top) m_area.height -= missing.y;
            if (from == FillFrom::Top) m_area.y += missing.y;
        }
        if (const auto clip = picture.Object().GetInParents<RectClip>()) {
            m_area = Intersection(m_area, clip->Rectangle().ScreenRect());
        }
    }

    const Image& m_picture;
    DrawingPlace m_place;
    Rect m_area;
    mutable std::optional<Silhouette> m_silhouette;  ///< Made when first needed.
};

/// What is drawn over the pages, as far as it hides what lies under it.
struct Covers {
    std::vector<Cover> hiding;
    /// Of the backdrops that spread over the whole screen, behind a popup, which put all under them out of play.
    std::vector<DrawingPlace> backdrops;
};

Covers CoversOnScreen() {
    const auto overlay = Shown<View_TutorialPage>();
    Covers covers;
    for (const Ref<Image>& picture : Scenes::FindAll<Image>()) {
        // The guides' overlay is looked at as a highlight.
        if (overlay && picture->Object().IsInside(overlay->Object())) continue;
        if (IsVisible(*picture) && FillsScreen(picture->Object())) {
            if (auto place = DrawingPlaceOf(picture->Object())) covers.backdrops.push_back(std::move(*place));
        }
        if (auto cover = Cover::Of(*picture)) covers.hiding.push_back(std::move(*cover));
    }
    return covers;
}

/// The letters with their outline, and the room that they need round them to be read with ease.
Rect LegibleAreaOf(const Text& text) {
    constexpr float RoomInSizes = 0.1F;
    const Rect ink = InkOf(text);
    const float margin = (text.style.outline + text.style.size * RoomInSizes) * text.Object().WorldScale().x;
    return {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
}

/// A text that a picture drawn over it cuts into, such as a bar over a page, or crowds so closely that the two
/// seem to meet, such as an icon over a name. A text that is hidden whole, as a list's item that has gone behind
/// a bar, is not one, and nor is one behind a popup.
std::string OverlapOf(const Text& text, const Covers& covers) {
    const Rect ink = LegibleAreaOf(text);
    if (text.GetText().empty() || IsSign(text) || IsScrolledAway(text.Object(), ink)) return {};
    const auto place = DrawingPlaceOf(text.Object());
    if (!place ||
        std::ranges::any_of(covers.backdrops, [&](const DrawingPlace& backdrop) { return backdrop > *place; }))
        return {};
    std::vector<const Cover*> over;
    for (const Cover& cover : covers.hiding) {
        if (cover.Place() > *place && Overlap(cover.Area(), ink)) over.push_back(&cover);
    }
    if (over.empty()) return {};

    constexpr float Step = 1;
    const Cover* hider = nullptr;
    bool isAnyShown = false;
    for (float y = ink.y + Step / 2; y < ink.Max().y; y += Step) {
        for (float x = ink.x + Step / 2; x < ink.Max().x; x += Step) {
            const auto hiding = std::ranges::find_if(over, [&](const Cover* cover) { return cover->Hides({x, y}); });
            if (hiding == over.end()) {
                isAnyShown = true;
            } else if (!hider) {
                hider = *hiding;
            }
            if (hider && isAnyShown) return "is overlapped by " + PathOf(hider->Object());
        }
    }
    return {};
}

/// The part of the screen that the guides' highlight leaves unshaded: its square with a margin round it.
ObjectRef HighlightWindow() {
    const auto shown = Shown<View_TutorialPage>();
    return shown ? shown->m_tutorialMask->maskImage->Object().Find("Window") : nullptr;
}

/// The edges of `outer` that `inner` reaches past, by more than rounding.
std::vector<std::string_view> EdgesCrossed(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 0.5F;
    std::vector<std::string_view> edges;
    if (inner.Min().x < outer.Min().x - Rounding) edges.emplace_back("left");
    if (inner.Max().x > outer.Max().x + Rounding) edges.emplace_back("right");
    if (inner.Min().y < outer.Min().y - Rounding) edges.emplace_back("bottom");
    if (inner.Max().y > outer.Max().y + Rounding) edges.emplace_back("top");
    return edges;
}

}  // namespace

std::vector<std::string> FlawsOfGuideHands() {
    const auto overlay = Shown<View_TutorialPage>();
    if (!overlay) return {};
    std::vector<std::string> flaws;
    for (const ObjectRef& hand : {overlay->m_guideFingers, overlay->m_dragFinger, overlay->m_guideScale}) {
        for (const Ref<Image>& picture : hand->GetAllInChildren<Image>()) {
            if (!IsVisible(*picture) || !picture->sprite) continue;
            const std::optional<Rect> ink = Silhouette(*picture).InkBounds();
            if (!ink) continue;
            for (const std::string_view edge : EdgesCrossed(WholeScreen(), *ink)) {
                flaws.push_back(Fmt("{} is cut by the screen's {} edge", PathOf(picture->Object()), edge));
            }
        }
    }
    return flaws;
}

std::vector<std::string> FlawsOfSpotlight(const std::vector<ObjectRef>& highlighted) {
    const auto shown = Shown<View_TutorialPage>();
    if (!shown) return {};
    const Image& square = *shown->m_tutorialMask->maskImage;
    const ObjectRef window = HighlightWindow();
    std::vector<Vec2> corners;
    for (const ObjectRef& part : highlighted) {
        if (const auto rectangle = part->Get<RectTransform>()) {
            corners.insert(corners.end(), {rectangle->ScreenRect().Min(), rectangle->ScreenRect().Max()});
        }
    }
    // FlawsOfHighlight tells of a highlight that is not shown.
    if (!window || !window->IsActiveInTree() || corners.empty()) return {};
    const Rect target = BoundsOf(corners);
    // Only what is on the screen is lit.
    const Rect lit = Intersection(window->Get<RectTransform>()->ScreenRect(), WholeScreen());
    const float unitsPerPixel = square.Rectangle().Width() / square.Rectangle().ScreenRect().width;
    const std::array<std::pair<std::string_view, float>, 4> beyond{{
        {"left", target.Min().x - lit.Min().x},
        {"right", lit.Max().x - target.Max().x},
        {"bottom", target.Min().y - lit.Min().y},
        {"top", lit.Max().y - target.Max().y},
    }};
    // The window is the guide's square with 60 units round it. What it frames may be a little smaller than the
    // window, but not by more than two thirds of that on a side, and a pixel for rounding.
    constexpr float MostUnits = 40;
    std::vector<std::string> flaws;
    for (const auto& [side, pixels] : beyond) {
        if (pixels * unitsPerPixel > MostUnits + unitsPerPixel) {
            flaws.push_back(Fmt("the highlight lights more than {} units beyond {} at its {}", MostUnits,
                                PathOf(*highlighted.front()), side));
        }
    }
    return flaws;
}

std::vector<std::string> FlawsOfHighlight(const std::vector<ObjectRef>& highlighted) {
    const auto shown = Shown<View_TutorialPage>();
    const ObjectRef window = HighlightWindow();
    if (!window || !window->IsActiveInTree()) return {"the highlight is not shown"};
    const View_TutorialPage& overlay = *shown;
    const Rect lit = window->Get<RectTransform>()->ScreenRect();

    std::vector<std::string> flaws;
    for (const ObjectRef& part : highlighted) {
        const auto area = DrawnArea(*part);
        if (!area) {
            flaws.push_back(Fmt("{} cannot be seen", PathOf(*part)));
        } else if (!Encloses(lit, *area)) {
            flaws.push_back(Fmt("{} is not wholly in the highlight", PathOf(*part)));
        }
    }
    std::vector<Silhouette> finger;
    for (const Ref<Image>& picture : overlay.m_guideFingers->GetAllInChildren<Image>()) {
        if (IsVisible(*picture) && picture->sprite) finger.emplace_back(*picture);
    }
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        const bool isOverlays = text->Object().IsInside(overlay.Object());
        if (!IsVisible(*text) || text->GetText().empty() || isOverlays || IsSign(*text)) continue;
        const Rect ink = InkOf(*text);
        if (!Overlap(lit, ink)) continue;
        if (!Encloses(lit, ink)) {
            flaws.push_back(Fmt("\"{}\" is cut by the highlight's edge", text->GetText()));
        } else if (std::ranges::any_of(finger, [&](const Silhouette& hand) { return hand.Covers(ink); })) {
            flaws.push_back(Fmt("\"{}\" is under the finger", text->GetText()));
        }
    }
    return flaws;
}

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    const auto note = [&](const SceneObject& object, const std::string& flaw) {
        if (!flaw.empty()) flaws.push_back(Fmt("{} {}", PathOf(object), flaw));
    };
    const Covers covers = CoversOnScreen();
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (!text->IsShown()) continue;
        const std::string flaw = FlawOf(*text);
        note(text->Object(), flaw.empty() && IsVisible(*text) ? OverlapOf(*text, covers) : flaw);
    }
    for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
        if (image->IsShown()) note(image->Object(), FlawOf(*image));
    }
    for (const auto& controls : {ShownControls(), Tiles()}) {
        for (const ObjectRef& control : controls) note(*control, FlawOfControl(control));
    }
    return flaws;
}

}  // namespace Playtest
