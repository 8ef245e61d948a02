// The sea on which the chosen map floats, under the sky of its theme.

#include <array>

#include "content/maps/ThemeLook.h"
#include "content/pages/menus/MenuPages.h"
#include "content/ui/Pages.h"
#include "engine/render/Lighting.h"
#include "game/menus/View_MainBgPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

struct Scenery {
    MapTheme theme;
    const char* sky;
    Colour clouds;
};

constexpr std::array<Scenery, View_MainBgPage::BackgroundCount> Sceneries{{
    {MapTheme::Meadow, "sky_meadow", Palette::White},
    {MapTheme::Dunes, "sky_dunes", Palette::Cream},
    {MapTheme::Frost, "sky_frost", Palette::Ice},
    {MapTheme::Marsh, "sky_marsh", Palette::Pink.WithAlpha(0.7F)},
    {MapTheme::Ember, "sky_ember", Palette::Plum.WithAlpha(0.8F)},
}};

/// A drifting decoration: where it is, as fractions of the screen, and how wide.
struct Drifter {
    Vec2 anchor;
    float width;
};

constexpr float Horizon = 0.71F;  ///< As a fraction of the screen's height.
constexpr Drifter Clouds[] = {{{0.08F, 0.89F}, 300}, {{0.94F, 0.85F}, 250}, {{0.6F, 0.915F}, 170}};
constexpr Drifter Ripples[] = {{{0.14F, 0.68F}, 90},  {{0.5F, 0.69F}, 70},   {{0.85F, 0.67F}, 90},
                               {{0.05F, 0.6F}, 110},  {{0.94F, 0.58F}, 110}, {{0.07F, 0.39F}, 140},
                               {{0.93F, 0.36F}, 140}, {{0.2F, 0.28F}, 160},  {{0.68F, 0.29F}, 150},
                               {{0.1F, 0.17F}, 190},  {{0.86F, 0.13F}, 190}};

void Drift(SceneObject& parent, const char* sprite, std::span<const Drifter> drifters, Colour colour, float seconds) {
    for (const Drifter& drifter : drifters) {
        SceneObject& object = Icon(parent, sprite, At(drifter.anchor, {}, Vec2(drifter.width)), colour).Object();
        // No two keep step.
        const float period = seconds * (1 + drifter.anchor.x * 0.5F);
        AddIdleCue(object, {Track::Move(object, Axis::Right, Swing(drifter.width * 0.14F, period))});
    }
}

void AddScenery(SceneObject& parent, const Scenery& scenery) {
    SceneObject& background = Node(parent, std::string(EnumName(scenery.theme)));
    background.SetActive(false);
    const ThemeLook look = ThemeLook::Of(scenery.theme);
    background.Add<Lighting>().backdrop = look.sea;

    // Its stretching middle is the open sky. It reaches beyond the safe area.
    Panel(background, "Sky", scenery.sky, {{0, Horizon}, Anchor::TopRight, {0, 70}, {360, 260}});
    Drift(background, "cloud", Clouds, scenery.clouds, 12);
    Drift(background, "ripple", Ripples, look.foam.WithAlpha(0.45F), 4);
}

}  // namespace

void AddBackgroundPage(SceneObject& canvas) {
    auto& page = AddPage<View_MainBgPage>(canvas);
    page.m_bgNode = Node(page.Object(), "Backgrounds");
    for (const Scenery& scenery : Sceneries) AddScenery(*page.m_bgNode, scenery);
}

}  // namespace Content::Ui
