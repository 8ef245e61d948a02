#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

/// Adds the `BuffDataManager`, with an asset and its visuals for every kind of status effect.
void AddStatusEffects(Engine::SceneObject& root);

}  // namespace Content
