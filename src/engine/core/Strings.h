#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Engine {

template <class... Args>
using FormatString = fmt::format_string<Args...>;

/// Fills "{}" or "{0}" placeholders. A float takes the shortest form that reads back the same.
template <class... Args>
std::string Fmt(FormatString<Args...> format, Args&&... args) {
    return fmt::format(format, std::forward<Args>(args)...);
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// None unless all of the text, but for blanks around it, is one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// A hash that is the same in every run and on every machine (32-bit FNV-1a), so it may be stored.
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : name) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    return static_cast<int>(hash);
}

}  // namespace Engine
