#include "content/scenes/SceneList.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {

SceneDefinition GameScene() {
    return {.name = SceneNames::Game, .build = [](SceneObject& /*root*/) {}};
}

}  // namespace Content
