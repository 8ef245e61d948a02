#pragma once

namespace SceneNames {

inline constexpr const char* Start = "Start";  ///< The loading bar.
inline constexpr const char* Main = "Main";    ///< The menus.
inline constexpr const char* Game = "Game";    ///< The battle.

}  // namespace SceneNames
