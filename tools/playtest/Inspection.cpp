#include "playtest/Inspection.h"

#include <algorithm>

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
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "playtest/Controls.h"
#include "playtest/Finger.h"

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
    return scroller && !Encloses(WholeScreen(), area) &&
           !Encloses(scroller->Object().Get<RectTransform>()->ScreenRect(), area);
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

std::string FlawOf(const Text& text) {
    if (text.Overflows()) return Fmt("\"{}\" overflows", text.GetText());
    const bool isSign = UiTree::RootOf(*text.Object().GetInParents<Canvas>()).Mode() == CanvasMode::World;
    if (isSign || Encloses(WholeScreen(), InkOf(text)) || IsScrolledAway(text.Object(), InkOf(text))) return {};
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

}  // namespace

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    const auto note = [&](const SceneObject& object, const std::string& flaw) {
        if (!flaw.empty()) flaws.push_back(Fmt("{} {}", PathOf(object), flaw));
    };
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (text->IsShown()) note(text->Object(), FlawOf(*text));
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
