/*
 * Resolves layer names to engine layer numbers, asking the engine at first use and remembering the
 * answer. Each public accessor passes `LookUp` a pointer to its own cache field along with the
 * layer's name. The cache lives in the `LayerNumbers` that `Engine::PerRun` hands out, so the
 * accessors themselves hold no state. A new layer needs a field, an accessor and a declaration in
 * the header, with the name spelt as the engine knows it.
 */
#include "orra/common/TagLayer.h"

#include "engine/core/Layers.h"
#include "engine/core/PerRun.h"

namespace {

// One slot for each accessor below. -1 means "not looked up yet", and must stay the starting value
// because `LookUp` tests for it.
struct LayerNumbers {
    int _layer_Default = -1;
    int _layer_TransparentFX = -1;
    int _layer_IgnoreRaycast = -1;
    int _layer_Ground = -1;
    int _layer_Water = -1;
    int _layer_UI = -1;
    int _layer_Player = -1;
    int _layer_PlayerDetector = -1;
    int _layer_Obstacle = -1;
    int _layer_Enemy = -1;
    int _layer_EnemyDetector = -1;
    int _layer_Bullet = -1;
    int _layer_EnemyBullet = -1;
    int _layer_Pickable = -1;
    int _layer_Ragdoll = -1;
    int _layer_Interactable = -1;
    int _layer_UI_3D = -1;
};

// Takes a pointer to member so that one function can serve every slot.
int LookUp(int LayerNumbers::*cached, std::string_view name) {
    // A reference, not a copy, so that the assignment below lands in the cache.
    int& number = Engine::PerRun<LayerNumbers>().*cached;
    // An unknown layer also yields -1, which leaves the slot looking unread. Such a name is
    // therefore searched for again on every call, while a known one is searched for once.
    if (number == -1) number = Engine::Layers::Find(name);
    return number;
}

}  // namespace

int TagLayer::layer_Default() { return LookUp(&LayerNumbers::_layer_Default, "Default"); }
int TagLayer::layer_TransparentFX() { return LookUp(&LayerNumbers::_layer_TransparentFX, "TransparentFX"); }
int TagLayer::layer_IgnoreRaycast() { return LookUp(&LayerNumbers::_layer_IgnoreRaycast, "IgnoreRaycast"); }
int TagLayer::layer_Ground() { return LookUp(&LayerNumbers::_layer_Ground, "Ground"); }
int TagLayer::layer_Water() { return LookUp(&LayerNumbers::_layer_Water, "Water"); }
int TagLayer::layer_UI() { return LookUp(&LayerNumbers::_layer_UI, "UI"); }
int TagLayer::layer_Player() { return LookUp(&LayerNumbers::_layer_Player, "Player"); }
int TagLayer::layer_PlayerDetector() { return LookUp(&LayerNumbers::_layer_PlayerDetector, "PlayerDetector"); }
int TagLayer::layer_Obstacle() { return LookUp(&LayerNumbers::_layer_Obstacle, "Obstacle"); }
int TagLayer::layer_Enemy() { return LookUp(&LayerNumbers::_layer_Enemy, "Enemy"); }
int TagLayer::layer_EnemyDetector() { return LookUp(&LayerNumbers::_layer_EnemyDetector, "EnemyDetector"); }
int TagLayer::layer_Bullet() { return LookUp(&LayerNumbers::_layer_Bullet, "Bullet"); }
int TagLayer::layer_EnemyBullet() { return LookUp(&LayerNumbers::_layer_EnemyBullet, "EnemyBullet"); }
int TagLayer::layer_Pickable() { return LookUp(&LayerNumbers::_layer_Pickable, "Pickable"); }
int TagLayer::layer_Ragdoll() { return LookUp(&LayerNumbers::_layer_Ragdoll, "Ragdoll"); }
int TagLayer::layer_Interactable() { return LookUp(&LayerNumbers::_layer_Interactable, "Interactable"); }
int TagLayer::layer_UI_3D() { return LookUp(&LayerNumbers::_layer_UI_3D, "UI_3D"); }
