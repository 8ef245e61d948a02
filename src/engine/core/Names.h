#pragma once

// The names of types, functions and enumerators, as the compiler knows them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// A class's name with its namespaces, and without them.
std::string QualifiedTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

/// How a constant is written in the source: "Door::Open" for `&Door::Open` or an enumerator.
template <auto Value>
constexpr std::string_view Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    if (text.starts_with('&')) text.remove_prefix(1);
    return text.substr(0, text.find_first_of(";]"));
}

/// What follows the last "::".
constexpr std::string_view Unqualified(std::string_view name) {
    const auto colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

namespace Detail {

constexpr int LeastNamedValue = -1;
constexpr int NamedValueCount = 34;

/// A value without a name is spelt as a cast, "(Type)7".
constexpr std::string_view EnumeratorIn(std::string_view spelling) {
    const std::string_view last = Unqualified(spelling);
    return last.find(')') == std::string_view::npos ? last : std::string_view{};
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorIn(Spelling<static_cast<Enum>(Index + LeastNamedValue)>())...};
}
(std::make_integer_sequence<int, NamedValueCount>{});

}  // namespace Detail

/// The name of an `enum class` value from -1 to 32; empty for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - Detail::LeastNamedValue;
    return index >= 0 && index < Detail::NamedValueCount ? Detail::EnumeratorNames<Enum>[index] : "";
}

/// The named values, least first.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int index = 0; index < Detail::NamedValueCount; ++index) {
        const auto value = static_cast<Enum>(index + Detail::LeastNamedValue);
        if (!EnumName(value).empty()) values.push_back(value);
    }
    return values;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
