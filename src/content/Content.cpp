/*
 * Prepares what has to be in place before a scene is loaded. `Install` reads the asset folder from
 * `Application::Current()`, so the run must exist before it is called. Maps come before tables,
 * because the tables are given `Maps::Has` to test their model names with.
 */
#include "content/Content.h"

#include <algorithm>

#include "content/Layers.h"
#include "content/maps/Maps.h"
#include "content/monsters/Monsters.h"
#include "content/scenes/SceneBasics.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Application.h"
#include "engine/ui/Sprite.h"
#include "game/data/TableLoader.h"
#include "game/skills/AbilityRegistry.h"

using namespace Engine;

namespace Content {
namespace {

// The returned test owns the list, so it can outlive the call.
TableNames::Test OneOf(std::vector<std::string> names) {
    return [names = std::move(names)](std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
}

TableNames NamesForTables() {
    return {.isMapModel = Maps::Has,
            .isMonsterModel = IsMonsterModel,
            .isSkillClass = OneOf(AbilityRegistry::ClassNames())};
}

void Register(SceneDefinition scene, EBuildType buildType) {
    // The old builder is moved into the closure before the closure takes its place, so the basics
    // are there when it runs.
    scene.build = [buildType, buildOwn = std::move(scene.build)](SceneObject& root) {
        AddSceneBasics(root, buildType);
        buildOwn(root);
    };
    Scenes::Register(std::move(scene));
}

}  // namespace

void Install(const Options& options) {
    // `GameConfig` would do this only once the first scene has started, and something may log before that.
    Log::SetEnabled(options.buildType == EBuildType::Test);
    DefineLayers();
    Maps::Load(Application::Current().assetFolder / "maps");
    Tables::Current() = LoadTables(Application::Current().assetFolder / "tables", NamesForTables());
    Sprite::CheckAllFiles();
    // The list's elements are const, so `Register` gets a copy that it may move from.
    for (const SceneDefinition& scene : {StartScene(), MainScene(), GameScene()}) Register(scene, options.buildType);
}

}  // namespace Content
