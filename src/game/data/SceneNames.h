#pragma once

#include <string_view>

namespace SceneNames {

inline constexpr const char* Start = "Start";  ///< The loading bar.
inline constexpr const char* Main = "Main";    ///< The menus.
inline constexpr const char* Game = "Game";    ///< The battle.

constexpr bool IsMenu(std::string_view scene) { return scene.find(Main) != std::string_view::npos; }

}  // namespace SceneNames
