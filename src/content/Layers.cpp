/*
 * Gives the engine its layer names, then says which pairs touch and which layer is ground.
 */
#include "content/Layers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "orra/common/TagLayer.h"

namespace Content {

void DefineLayers() {
    // `Dress` looks its layer up by the text "Bullet", so a new name here has to be changed there
    // too.
    Engine::Layers::SetNames({"Default", "TransparentFX", "IgnoreRaycast", "Ground", "Water", "UI", "Player",
                              "PlayerDetector", "Obstacle", "Enemy", "EnemyDetector", "Bullet", "EnemyBullet",
                              "Pickable", "Ragdoll", "Interactable", "UI_3D"});

    // Bullets meet enemies and ground, but enemy detectors meet enemies alone.
    Engine::Physics::SetLayersTouch(TagLayer::layer_Bullet(), TagLayer::layer_Enemy());
    Engine::Physics::SetLayersTouch(TagLayer::layer_Bullet(), TagLayer::layer_Ground());
    Engine::Physics::SetLayersTouch(TagLayer::layer_EnemyDetector(), TagLayer::layer_Enemy());
    Engine::Physics::SetGroundLayers(Engine::Layers::Mask(TagLayer::layer_Ground()));
}

}  // namespace Content
