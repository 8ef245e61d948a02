#include "content/Layers.h"

#include "engine/core/Layers.h"

namespace Content {

void DefineLayers() {
    Engine::Layers::SetNames({"Default", "TransparentFX", "IgnoreRaycast", "Ground", "Water", "UI", "Player",
                              "PlayerDetector", "Obstacle", "Enemy", "EnemyDetector", "Bullet", "EnemyBullet",
                              "Pickable", "Ragdoll", "Interactable", "UI_3D"});
}

}  // namespace Content
