/*
 * Defines the menu scene: a few managers, the icon sets, one canvas with all the pages, and the
 * entry object. AddMenuPages returns the page controller of the canvas, which BuildMain hands to
 * MainEntry, so the pages have to exist before the entry does.
 */
#include "content/pages/CommonPages.h"
#include "content/pages/menus/MenuPages.h"
#include "content/scenes/SceneList.h"
#include "content/ui/Pages.h"
#include "corvane/pages/UIController.h"
#include "game/battle/GameSpeed.h"
#include "game/data/SceneNames.h"
#include "game/guides/GuideManager.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/MainEntry.h"

using namespace Engine;

namespace Content {
namespace {

Corvane::UIController& AddMenuPages(SceneObject& root) {
    SceneObject& canvas = Ui::AddScreenCanvas(root);
    // The background goes in first, so that the other pages lie over it.
    Ui::AddBackgroundPage(canvas);
    Ui::AddMapPage(canvas);
    Ui::AddCatalogPage(canvas);
    Ui::AddEnhancePage(canvas);
    Ui::AddShellPage(canvas);
    Ui::AddRewardPage(canvas);
    Ui::AddHeroUnlockPage(canvas);
    Ui::AddComicPage(canvas);
    AddSettingsPage(canvas);
    AddTutorialPage(canvas);
    // The controller joins the canvas once the pages are below it.
    return canvas.Add<Corvane::UIController>();
}

// It has no camera: all of it is flat, and an empty world would still cost a pass to draw.
void BuildMain(SceneObject& root) {
    root.AddChild("GameSpeed").Add<GameSpeed>();
    root.AddChild("EnhanceManager").Add<EnhanceManager>();
    root.AddChild("GuideManager").Add<GuideManager>();
    AddIconSets(root);
    Corvane::UIController& pages = AddMenuPages(root);
    root.AddChild("MainEntry").Add<MainEntry>().UIController = pages;
    AddDebugPanel(root);
}

}  // namespace

SceneDefinition MainScene() { return {.name = SceneNames::Main, .build = BuildMain}; }

}  // namespace Content
