#pragma once

#include "content/maps/MapLayout.h"

namespace Content {

/// The view of a battle: from the near side and above, with the map as large as the screen's bars allow.
struct MapCamera {
    static constexpr float Pitch = 56;
    static constexpr float FieldOfView = 22;
    /// What the top bar and the buttons leave of the 1080 x 1920 reference screen.
    static constexpr Engine::Rect Stage{10, 370, 1060, 1350};

    Engine::Vec3 position{};
    Engine::Vec3 aim{};

    static Engine::Quat Rotation() { return Engine::AngleAxis(Pitch, Engine::Axis::Right); }
    static MapCamera Framing(const MapLayout& map);
};

}  // namespace Content
