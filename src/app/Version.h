#pragma once

namespace App {

inline constexpr const char* Title = "Crystalwatch";
inline constexpr const char* Version = CRYSTALWATCH_VERSION;  ///< From the top CMakeLists.txt.

}  // namespace App
