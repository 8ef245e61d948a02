/*
 * Defines the first scene: a sky with a sunburst, the title, three heroes on an island and a
 * loading bar. All pictures share one canvas and are added from back to front. The LoadingScene
 * object stands beside the canvas and gets the bar and its label to drive.
 */
#include "content/heroes/Heroes.h"
#include "content/scenes/SceneList.h"
#include "content/ui/Pages.h"
#include "game/LoadingScene.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

void AddTitle(SceneObject& canvas) {
    // A node without a size serves as an origin, so the title moves as one. Its lines are 180
    // units apart, less than the height of 230 of their boxes, which overlap by 50.
    SceneObject& title = Node(canvas, "Title", At({0, 590}, {}));
    Label(title, "Crystal", "CRYSTAL", At({0, 96}, {1000, 230}), Heavy(200), Palette::Ice);
    Label(title, "Watch", "WATCH", At({0, -84}, {1000, 230}), Heavy(200), Palette::Gold);
}

/// A portrait takes a moment to render, so each arrives after the first frame and does not hold it up.
void AddHero(SceneObject& scene, Sprite portrait, Frame frame, float arrival) {
    SceneObject& hero = Icon(scene, "Hero", std::move(portrait), frame).Object();
    // Both tracks wait for the same time, so the pop starts just when the hero is shown.
    AddCue(scene, {Track::Show(hero, arrival), PopIn(hero).After(arrival)}).playOnEnable = true;
}

/// Three heroes on a floating island, in front of their crystal.
void AddWatch(SceneObject& canvas) {
    SceneObject& scene = Node(canvas, "Watch", At({0, -170}, {}));
    Icon(scene, "title_island", At({0, -260}, {1000, 500}));
    SceneObject& crystal = Icon(scene, "icon_crystal", At({0, 270}, {520, 520})).Object();
    AddIdleCue(crystal, {Track::Move(crystal, Axis::Up, Swing(14, 2.4F))});
    // The order in the list is the order in depth, not in time. The archer is added last and
    // overlaps the two at the sides, yet arrives first: at 0.1 seconds, before 0.25 and 0.4.
    AddHero(scene, HeroPortrait(RoleType::Explosive, 2), At({-290, 10}, {400, 400}), 0.25F);
    AddHero(scene, HeroPortrait(RoleType::Ice, 2), At({290, 10}, {400, 400}), 0.4F);
    AddHero(scene, HeroPortrait(RoleType::Archer, 3), At({0, -40}, {460, 460}), 0.1F);
}

void BuildStartScene(SceneObject& root) {
    SceneObject& canvas = AddScreenCanvas(root);
    // The sky may be stretched, so that it fills a screen of any shape.
    Icon(canvas, "title_sky", Fill()).preserveAspect = false;
    AddSunburst(canvas, At({0, 100}, {1700, 1700}), Palette::White.WithAlpha(0.6F));
    AddTitle(canvas);
    AddWatch(canvas);

    Slider& bar = Bar(canvas, "Bar", At(Anchor::Bottom, {0, 190}, {800, 80}), Palette::Gold);
    LoadingScene& loading = root.AddChild("LoadingScene").Add<LoadingScene>();
    loading.m_slider = bar;
    // The label starts empty and lies across the whole bar, as a child of it.
    loading.m_txtSlider = Label(bar.Object(), "Percentage", "", Fill(), Heavy(50));
}

}  // namespace

SceneDefinition StartScene() { return {.name = SceneNames::Start, .build = BuildStartScene}; }

}  // namespace Content
