/*
 * Turns marked-up UTF-8 into a flat list of characters, each with its size and colour resolved.
 * `ParseRichText` eats the text from the front: a recognised tag changes the stacks in `OpenTags`,
 * and anything else is decoded by `TakeCharacter` and dressed from the tops of those stacks. Text
 * in angle brackets that is not recognised, or whose value cannot be read, comes out as ordinary
 * characters.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <bit>
#include <charconv>
#include <utility>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> NamedColours{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"grey", 0x808080},
    {"red", 0xFF0000},
    {"orange", 0xFFA500},
    {"yellow", 0xFFFF00},
    {"green", 0x00C000},
    {"blue", 0x0000FF},
    {"purple", 0xA020F0},
}};

// Removes one character from the front of the text, which must not be empty. The number of leading
// one bits in the first byte is the length of the sequence: none for ASCII, two to four for longer
// ones. Exactly one marks a continuation byte without a start.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // The mask keeps the payload bits of the first byte. For C3 A9 the length is 2, so C3 & 1F
    // gives 3, and 3 << 6 | 29 gives E9.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left in the text, so it is decoded next as a character of its
        // own.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return Replacement;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Colour> ParseColour(std::string_view value) {
    for (const auto& [name, hex] : NamedColours) {
        if (value == name) return Rgb(hex);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end of the value, so a stray letter among the digits rejects the
    // colour.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // Nine characters mean that the last two digits are alpha: #FF000080 is red with alpha
    // 128/255.
    return value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8U).WithAlpha(static_cast<float>(hex & 0xFFU) / 255);
}

// With a base size of 20, "150%" gives 30 and "24" gives 24. Zero, negative and unreadable sizes
// give none, so the tag is shown as text.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    const float number = ParseFloat(value.substr(0, value.size() - (relative ? 1 : 0))).value_or(0);
    if (number <= 0) return std::nullopt;
    return relative ? baseSize * number / 100 : number;
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_style(style) {}

    /// Takes what stands between the angle brackets; false if that is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(m_bold, std::optional(true));
        if (tag.starts_with("color=")) return Open(m_colours, ParseColour(ValueOf(tag)));
        // Percentages refer to the style's size, not to the enclosing tag's, so nested ones do not
        // multiply.
        if (tag.starts_with("size=")) return Open(m_sizes, ParseSize(ValueOf(tag), m_style.size));
        if (tag == "/b") return Close(m_bold);
        if (tag == "/color") return Close(m_colours);
        return tag == "/size" && Close(m_sizes);
    }

    StyledCharacter Dress(char32_t code) const {
        StyledCharacter character{code, m_sizes.empty() ? m_style.size : m_sizes.back()};
        // Bold shows as the style's emphasis colour. An open colour tag is applied afterwards and
        // wins, whichever of the two was opened first.
        if (!m_bold.empty()) character.colour = m_style.emphasis;
        if (!m_colours.empty()) character.colour = m_colours.back();
        return character;
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        // A value that opens with a quote loses its first and last characters, so color="red" and
        // color=red mean the same.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        return value.size() > 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is still accepted, so it vanishes from the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextStyle& m_style;
    // Used for its depth alone: two nested bold tags need two closing ones.
    std::vector<bool> m_bold;
    std::vector<Colour> m_colours;
    std::vector<float> m_sizes;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    // A character takes at least one byte, so the byte count is enough room.
    characters.reserve(text.size());
    OpenTags tags(style);
    while (!text.empty()) {
        const auto close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // In "<b>x" the bracket closes at 2, so the tag is the one character from 1 and three are
        // removed. When the tag is refused only the '<' is consumed, and a real tag later in the
        // text is still found.
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t code = TakeCharacter(text); code != U'\r') {
            // Carriage returns have been dropped by the test above, so a Windows line ending
            // leaves just the line feed.
            characters.push_back(tags.Dress(code == U'\t' ? U' ' : code));
        }
    }
    return characters;
}

}  // namespace Engine
