#pragma once

#include <string_view>

/// A field's caption, for tools that show the field.
struct ChineseLabel {
    explicit constexpr ChineseLabel(std::string_view header) : header(header) {}

    std::string_view header;
};
