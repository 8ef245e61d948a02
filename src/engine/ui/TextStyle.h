#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// How a text is set. Lengths are UI units, and shrink with the text.
struct TextStyle {
    float size = 40;  ///< Of the em; capitals are about 0.7 of it.
    /// An `Anchor`. Vertically it is the capitals that are aligned, so a centred label looks centred.
    Vec2 alignment{0.5F, 0.5F};
    bool wrap = false;          ///< Breaks lines at blanks, and between Chinese characters, to stay in the width.
    float minSize = 0;          ///< Above 0, the text shrinks as far as this to fit its rectangle.
    float lineSpacing = 1.15F;  ///< From one baseline to the next, in sizes.

    float outline = 0;  ///< Its width.
    Colour outlineColour = Colours::Black;
    Vec2 shadow{};  ///< The drop shadow's offset, such as {0, -4}.
    Colour shadowColour = Colours::Black;
    /// The one face is bold already, so <b> shows as this colour.
    std::optional<Colour> emphasis;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
