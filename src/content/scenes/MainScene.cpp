#include "content/pages/CommonPages.h"
#include "content/pages/menus/MenuPages.h"
#include "content/scenes/SceneList.h"
#include "content/ui/Pages.h"
#include "corvane/pages/UIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/battle/GameSpeed.h"
#include "game/data/SceneNames.h"
#include "game/guides/GuideManager.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/MainEntry.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

Corvane::UIController& AddMenuPages(SceneObject& root) {
    SceneObject& canvas = Ui::AddScreenCanvas(root);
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
    return canvas.Add<Corvane::UIController>();
}

void BuildMain(SceneObject& root) {
    SceneObject& eye = root.AddChild("Main Camera");
    eye.SetTag(std::string(TagLayer::tag_MainCamera));
    eye.Add<Camera>();
    eye.Add<AudioListener>();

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
