#include "content/scenes/SceneList.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {

SceneDefinition MainScene() {
    return {.name = SceneNames::Main, .build = [](SceneObject& /*root*/) {}};
}

}  // namespace Content
