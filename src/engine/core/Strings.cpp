/*
 * Cuts text into views without copying it, and reads numbers strictly.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus sign but no plus. "+5" becomes "5", while "+-5" keeps its
    // plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses blank text, overflow, trailing characters as in "12px", and the "inf" and "nan" that
    // `std::from_chars` accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace Engine
