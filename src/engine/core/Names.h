#pragma once

// The names of types, functions and enumerators, as the compiler knows them.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

/// A value without a name is spelt as a cast, "(Type)7".
constexpr std::string_view EnumeratorIn(std::string_view spelling) {
    const std::string_view last = Unqualified(spelling);
    return last.find(')') == std::string_view::npos ? last : std::string_view{};
}

}  // namespace Detail

/// The span of values, beyond its single bits, in which an enum's names are looked for. Counted enumerators
/// take -1 to 32; an enum whose values are numbered otherwise, such as in hundreds, says so by specialising
/// this beside its declaration. Each value of the span costs the compiler a little wherever the names are used.
template <class Enum>
struct EnumSpan {
    static constexpr int least = -1;
    static constexpr int most = 32;
};

namespace Detail {

// The values that are asked for a name: those of the enum's span, and every larger single bit of the
// underlying type, which flags take however large they are.
template <class Enum>
constexpr int SpanCount = EnumSpan<Enum>::most - EnumSpan<Enum>::least + 1;

template <class Enum>
constexpr int FirstUncountedBit = [] {
    int bit = 0;
    while (bit < 62 && (1LL << bit) <= EnumSpan<Enum>::most) ++bit;
    return bit;
}();

template <class Enum>
constexpr std::size_t ProbeCount = SpanCount<Enum> +
                                   std::max<int>(0, static_cast<int>(sizeof(Enum)) * 8 - FirstUncountedBit<Enum>);

template <class Enum>
constexpr Enum Probe(std::size_t index) {
    using Raw = std::underlying_type_t<Enum>;
    const auto counted = static_cast<std::size_t>(SpanCount<Enum>);
    if (index < counted) return static_cast<Enum>(static_cast<Raw>(static_cast<int>(index) + EnumSpan<Enum>::least));
    const std::size_t bit = index - counted + FirstUncountedBit<Enum>;
    return static_cast<Enum>(static_cast<Raw>(std::make_unsigned_t<Raw>{1} << bit));
}

template <class Enum>
struct Enumerator {
    Enum value{};
    std::string_view name;
};

template <class Enum>
constexpr bool IsLess(Enum a, Enum b) {
    using Raw = std::underlying_type_t<Enum>;
    return static_cast<Raw>(a) < static_cast<Raw>(b);
}

template <class Enum>
inline constexpr auto Probed = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::array{Enumerator<Enum>{Probe<Enum>(Index), EnumeratorIn(Spelling<Probe<Enum>(Index)>())}...};
}
(std::make_index_sequence<ProbeCount<Enum>>{});

/// The named values, least first.
template <class Enum>
inline constexpr auto Enumerators = [] {
    constexpr auto count =
        std::count_if(Probed<Enum>.begin(), Probed<Enum>.end(), [](const auto& probe) { return !probe.name.empty(); });
    std::array<Enumerator<Enum>, count> named{};
    std::copy_if(Probed<Enum>.begin(), Probed<Enum>.end(), named.begin(),
                 [](const auto& probe) { return !probe.name.empty(); });
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return IsLess(a.value, b.value); });
    return named;
}();

}  // namespace Detail

/// The name of an `enum class` value; empty for a value that has none. A named value is found when it lies
/// in the enum's `EnumSpan` or is a single bit.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto& named = Detail::Enumerators<Enum>;
    const auto found = std::lower_bound(named.begin(), named.end(), value,
                                        [](const auto& entry, Enum v) { return Detail::IsLess(entry.value, v); });
    return found != named.end() && found->value == value ? found->name : std::string_view{};
}

/// The named values, least first.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    values.reserve(Detail::Enumerators<Enum>.size());
    for (const auto& entry : Detail::Enumerators<Enum>) values.push_back(entry.value);
    return values;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : Detail::Enumerators<Enum>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Engine
