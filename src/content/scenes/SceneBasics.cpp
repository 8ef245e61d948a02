#include "content/scenes/SceneBasics.h"

#include "content/sounds/SoundBank.h"
#include "corvane/pools/PoolManager.h"
#include "corvane/tween/Initialiser_New.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataConfig.h"
#include "game/data/ExcelConfig.h"
#include "game/data/FpsText.h"
#include "game/data/GameConfig.h"
#include "game/data/SaveNotice.h"
#include "game/data/TimeHandler.h"

using namespace Engine;

namespace Content {
namespace {

/// Where the strip's top and bottom edges are, down from the top of the reference screen: under the top bars of
/// the menus and of a battle (with its boss bar), so that it hides neither the gold nor the crystal's life nor
/// the wave counter.
constexpr float NoticeTop = 180;
constexpr float NoticeBottom = 260;

/// A strip across the top, over everything else, that the pointer passes through.
void AddSaveNotice(SceneObject& object) {
    object.Add<Canvas>().sortingOrder = 30000;
    object.Add<CanvasScaler>().screenMatch = ScreenMatch::Expand;

    Image& strip = object.AddChild("Banner").Add<Image>();
    strip.colour = Rgb(0xC8372D);
    strip.raycastTarget = false;
    strip.Rectangle().SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    strip.Rectangle().SetOffsets({0, -NoticeBottom}, {0, -NoticeTop});
    strip.Object().SetActive(false);

    Text& text = strip.Object().AddChild("Text").Add<Text>();
    text.style = {.size = 36, .minSize = 24};
    text.Rectangle().Stretch({.left = 24, .right = 24});

    SaveNotice& notice = object.Add<SaveNotice>();
    notice.banner = strip.Object();
    notice.text = text;
}

}  // namespace

void AddSceneBasics(SceneObject& root, EBuildType buildType) {
    root.AddChild("ExcelConfig").Add<ExcelConfig>();
    root.AddChild("DataConfig").Add<DataConfig>().audioData = SoundBank::GameClips();

    SceneObject& config = root.AddChild("GameConfig");
    config.Add<GameConfig>().BuildType = buildType;
    config.Add<FpsText>();

    root.AddChild("TimeHandler").Add<TimeHandler>();
    root.AddChild("PoolManager").Add<Corvane::PoolManager>();
    root.AddChild("Initialiser").Add<Corvane::Initialiser_New>();
    AddSaveNotice(root.AddChild("SaveNotice"));
}

}  // namespace Content
