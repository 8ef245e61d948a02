#pragma once

namespace Content {

/// In the order of the menu's backgrounds.
enum class MapTheme { Meadow, Dunes, Frost, Marsh, Ember };

}  // namespace Content
