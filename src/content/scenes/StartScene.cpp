#include "content/scenes/SceneList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/LoadingScene.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {
namespace {

constexpr Colour Sky = Rgb(0x3D9BE9);
constexpr Colour Ink = Rgb(0x1B2A4A);
constexpr Colour Gold = Rgb(0xFFC933);

Image& AddFill(SceneObject& parent, std::string name, Colour colour, Insets insets = {}) {
    Image& image = parent.AddChild(std::move(name)).Add<Image>();
    image.colour = colour;
    image.Rectangle().Stretch(insets);
    return image;
}

Text& AddLabel(SceneObject& parent, std::string name, float size) {
    Text& label = parent.AddChild(std::move(name)).Add<Text>();
    label.style = {.size = size, .outline = size / 14, .outlineColour = Ink};
    return label;
}

void BuildStartScene(SceneObject& root) {
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>().screenMatch = ScreenMatch::Expand;
    AddFill(canvas, "Background", Sky);

    Text& title = AddLabel(canvas, "Title", 150);
    title.Rectangle().Place(Anchor::Centre, {0, 300}, {1040, 200});
    title.SetText("Crystalwatch");

    Image& track = AddFill(canvas, "Bar", Ink);
    track.Rectangle().Place(Anchor::Bottom, {0, 320}, {800, 72});
    SceneObject& groove = track.Object().AddChild("Groove");
    groove.Add<RectTransform>().Stretch(Insets::All(8));
    Slider& bar = track.Object().Add<Slider>();
    bar.fill = AddFill(groove, "Fill", Gold);

    Text& percentage = AddLabel(track.Object(), "Percentage", 48);
    percentage.Rectangle().Stretch();

    LoadingScene& loading = root.AddChild("LoadingScene").Add<LoadingScene>();
    loading.m_slider = bar;
    loading.m_txtSlider = percentage;
}

}  // namespace

SceneDefinition StartScene() { return {.name = SceneNames::Start, .build = BuildStartScene}; }

}  // namespace Content
