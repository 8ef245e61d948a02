#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace Engine {

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Colour> colour;  ///< None: the text's own.
};

/// Decodes UTF-8, giving U+FFFD for each broken sequence, and applies the tags. A tag may be left open.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Engine
