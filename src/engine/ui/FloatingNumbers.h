#pragma once

#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// Lengths are in UI units of a screen 1920 high, whatever the distance to the camera.
struct FloatingNumberStyle {
    float size = 44;
    Colour colour;
    Colour outlineColour = Rgb(0x20182C);
    float rise = 90;
    float scatter = 60;    ///< How far it may drift sideways, so that hits on one spot can be told apart.
    float pop = 1.5F;      ///< The scale at which it appears.
    float seconds = 0.7F;  ///< Of scaled time.
};

/// Short texts that rise from a point of the world and fade, drawn under all canvases. They are not scene
/// objects, and go with the scene.
namespace FloatingNumbers {

/// Beyond this many, a new one takes the place of the oldest.
inline constexpr int Capacity = 64;

/// When it is first drawn, it turns to the side where it crosses the fewest of those showing, and those that it
/// still crosses begin to fade.
void Show(std::string text, Vec3 worldPosition, const FloatingNumberStyle& style = {});
/// The texts that are showing, the oldest first.
std::vector<std::string> Showing();

}  // namespace FloatingNumbers
}  // namespace Engine
