/*
 * Turns scalars into JSON text and back by way of a `SaveValue` tree. Going out, a number is
 * widened to `int64_t` or double, and the tree is copied into a JSON document and printed. Coming
 * in, the text is parsed under a depth limit and copied into a tree, whose scalars are checked
 * against the type asked for.
 */
#include "engine/services/SaveValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Conversion recurses, so a damaged file must not be able to choose the depth.
constexpr int DeepestNesting = 32;

struct JsonOf {
    Json operator()(std::monostate /*nothing*/) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const SaveValue::List& list) const {
        Json array = Json::array();
        for (const SaveValue& item : list) array.push_back(std::visit(*this, item.content));
        return array;
    }

    Json operator()(const SaveValue::Members& members) const {
        Json object = Json::object();
        for (const auto& [name, member] : members) object[name] = std::visit(*this, member.content);
        return object;
    }
};

SaveValue ValueOf(const Json& json) {
    if (json.is_array()) {
        SaveValue::List list;
        for (const Json& item : json) list.push_back(ValueOf(item));
        return {std::move(list)};
    }
    if (json.is_object()) {
        SaveValue::Members members;
        for (const auto& member : json.items()) members.push_back({member.key(), ValueOf(member.value())});
        return {std::move(members)};
    }
    if (json.is_boolean()) return {json.get<bool>()};
    if (json.is_string()) return {json.get<std::string>()};
    if (!json.is_number()) return {};

    // The parser gives whole numbers without a minus sign as unsigned: 5 fits and becomes an
    // `int64_t`, while 9223372036854775808, one past its largest, is kept as a double.
    const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || tooLarge) return {json.get<double>()};
    return {json.get<std::int64_t>()};
}

template <class T>
constexpr bool IsWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// The alternative of `SaveValue::content` that holds a `T`.
template <class T>
using KindOf = std::conditional_t<IsWhole<T>, std::int64_t, std::conditional_t<std::is_floating_point_v<T>, double, T>>;

}  // namespace

const SaveValue* SaveValue::Member(std::string_view name) const {
    if (const auto* members = As<Members>()) {
        for (const auto& [memberName, member] : *members) {
            if (memberName == name) return &member;
        }
    }
    return nullptr;
}

// Invalid UTF-8 in a string is replaced, where the library would otherwise throw. Infinity and NaN
// are printed as null, which no scalar accepts when it is read back.
std::string SaveValue::ToJson() const {
    return std::visit(JsonOf{}, content).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveValue> SaveValue::FromJson(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        // Refusing a value only leaves it out of its parent, so the flag is needed to reject the
        // whole text. The outermost value has depth 0: a number inside 32 nested lists passes, one
        // inside 33 does not.
        tooDeep = tooDeep || depth > DeepestNesting;
        return depth <= DeepestNesting;
    };
    const Json json = Json::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return ValueOf(json);
}

template <SaveScalar T>
SaveValue EncodeScalar(const T& value) {
    return {KindOf<T>{value}};
}

template <SaveScalar T>
bool DecodeScalar(const SaveValue& stored, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // A 3 in the file can be read as a float, while a 3.0 cannot be read as an int.
        if (const auto* whole = stored.As<std::int64_t>()) return DecodeScalar({static_cast<double>(*whole)}, value);
    }
    const auto* held = stored.As<KindOf<T>>();
    if (!held) return false;
    if constexpr (IsWhole<T>) {
        if (!std::in_range<T>(*held)) return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Put as a negation so that NaN, for which the comparison is false, fails as well. For a
        // float, 1e39 is past the largest value and is refused before the cast.
        if (!(std::abs(*held) <= std::numeric_limits<T>::max())) return false;
    }
    value = static_cast<T>(*held);
    return true;
}

// The templates are defined in this file alone, so other files can link only to the scalar types
// listed here, each with both of its lines.
template SaveValue EncodeScalar<bool>(const bool& value);
template bool DecodeScalar<bool>(const SaveValue& stored, bool& value);
template SaveValue EncodeScalar<int>(const int& value);
template bool DecodeScalar<int>(const SaveValue& stored, int& value);
template SaveValue EncodeScalar<std::int64_t>(const std::int64_t& value);
template bool DecodeScalar<std::int64_t>(const SaveValue& stored, std::int64_t& value);
template SaveValue EncodeScalar<float>(const float& value);
template bool DecodeScalar<float>(const SaveValue& stored, float& value);
template SaveValue EncodeScalar<double>(const double& value);
template bool DecodeScalar<double>(const SaveValue& stored, double& value);
template SaveValue EncodeScalar<std::string>(const std::string& value);
template bool DecodeScalar<std::string>(const SaveValue& stored, std::string& value);

}  // namespace Engine
