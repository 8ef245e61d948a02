/*
 * Offers tags as compile-time text and layers as functions, because a layer's number has to be
 * asked of the engine at run time. Tags and layers are separate sets even where the words agree:
 * `tag_Player` is a string for an object's tag, while `layer_Player()` is a number for its layer.
 */
#pragma once

#include <string_view>

/// The object tags, and the layer numbers by name. A layer that the engine does not know is -1.
class TagLayer {
public:
    static constexpr std::string_view tag_Untagged = "Untagged";
    static constexpr std::string_view tag_Respawn = "Respawn";
    static constexpr std::string_view tag_Finish = "Finish";
    static constexpr std::string_view tag_EditorOnly = "EditorOnly";
    static constexpr std::string_view tag_MainCamera = "MainCamera";
    static constexpr std::string_view tag_Player = "Player";
    static constexpr std::string_view tag_GameController = "GameController";
    static constexpr std::string_view tag_Ally = "Ally";
    static constexpr std::string_view tag_Enemy = "Enemy";
    static constexpr std::string_view tag_Plane = "Plane";
    static constexpr std::string_view tag_Slope = "Slope";

    // These cannot be used in constant expressions such as `case` labels. Check for -1 before
    // using a result as an index or a shift count.
    static int layer_Default();
    static int layer_TransparentFX();
    static int layer_IgnoreRaycast();
    static int layer_Ground();
    static int layer_Water();
    static int layer_UI();
    static int layer_Player();
    static int layer_PlayerDetector();
    static int layer_Obstacle();
    static int layer_Enemy();
    static int layer_EnemyDetector();
    static int layer_Bullet();
    static int layer_EnemyBullet();
    static int layer_Pickable();
    static int layer_Ragdoll();
    static int layer_Interactable();
    static int layer_UI_3D();
};
