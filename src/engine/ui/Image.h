#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageMode {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, and the middle stretches.
    Tiled,   ///< Repeated from the bottom-left corner.
    Filled,  ///< Cut off at `fillAmount`. The straight fills slice a sprite that has a border.
};

/// Where a filled image begins.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite times the colour; without a sprite, a plain rectangle.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Simple;
    bool preserveAspect = false;         ///< Simple and filled: the largest centred rectangle of the sprite's shape.
    float spriteScale = 1;               ///< Sliced and tiled: scales the border or the tile.
    FillFrom fillFrom = FillFrom::Left;  ///< The round fills begin at the top.
    float fillAmount = 1;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

private:
    void Paint(Painter& painter) const override;
};

}  // namespace Engine
