#include "content/scenes/Battlefield.h"
#include "content/scenes/SceneList.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {

namespace {

void BuildGame(SceneObject& root) { AddBattlefield(root); }

}  // namespace

SceneDefinition GameScene() { return {.name = SceneNames::Game, .build = BuildGame}; }

}  // namespace Content
