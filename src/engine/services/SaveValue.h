#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"

namespace Engine {

/// A value in the shape in which it is stored: what JSON can hold, with an object's members in order.
struct SaveValue {
    struct Entry;  // Not a pair: a pair of an incomplete type may not be named here.
    using List = std::vector<SaveValue>;
    using Members = std::vector<Entry>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> content;

    /// Null when it is of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&content);
    }
    /// Null unless it is an object with such a member.
    const SaveValue* Member(std::string_view name) const;

    /// One line of text.
    std::string ToJson() const;
    /// None for text that is not JSON, or is nested deeper than any save is.
    static std::optional<SaveValue> FromJson(std::string_view text);
};

/// One member of an object.
struct SaveValue::Entry {
    std::string name;
    SaveValue value;
};

/// How a `T` is stored: `SaveValue Encode(const T&)`, and `bool Decode(const SaveValue&, T&)`, which is false
/// for a value of the wrong type or shape. Numbers, text, arrays, vectors and ordered maps have one, and so
/// has any record that names its fields:
///
///     static void SaveFields(auto& self, auto&& field) { field("score", self.score); }
template <class T>
struct SaveCodec;

template <class T>
SaveValue ToSaveValue(const T& value) {
    return SaveCodec<T>::Encode(value);
}

template <class T>
std::optional<T> FromSaveValue(const SaveValue& stored) {
    T value{};
    return SaveCodec<T>::Decode(stored, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

template <class T>
concept SaveScalar = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

/// Defined once for each scalar type, in the source file.
template <SaveScalar T>
SaveValue EncodeScalar(const T& value);
template <SaveScalar T>
bool DecodeScalar(const SaveValue& stored, T& value);

template <SaveScalar T>
struct SaveCodec<T> {
    static SaveValue Encode(const T& value) { return EncodeScalar(value); }
    static bool Decode(const SaveValue& stored, T& value) { return DecodeScalar(stored, value); }
};

template <class T>
struct SaveCodec<std::vector<T>> {
    static SaveValue Encode(const std::vector<T>& items) {
        SaveValue::List list;
        for (const T& item : items) list.push_back(ToSaveValue(item));
        return {std::move(list)};
    }

    static bool Decode(const SaveValue& stored, std::vector<T>& items) {
        const auto* list = stored.As<SaveValue::List>();
        if (!list) return false;
        for (const SaveValue& element : *list) {
            std::optional<T> item = FromSaveValue<T>(element);
            if (!item) return false;
            items.push_back(std::move(*item));
        }
        return true;
    }
};

template <class T, std::size_t Size>
struct SaveCodec<std::array<T, Size>> {
    static SaveValue Encode(const std::array<T, Size>& items) {
        return ToSaveValue(std::vector<T>(items.begin(), items.end()));
    }

    static bool Decode(const SaveValue& stored, std::array<T, Size>& items) {
        const auto list = FromSaveValue<std::vector<T>>(stored);
        if (!list || list->size() != Size) return false;
        std::copy(list->begin(), list->end(), items.begin());
        return true;
    }
};

/// The keys are whole numbers or text.
template <class Key, class Value>
struct SaveCodec<OrderedMap<Key, Value>> {
    static SaveValue Encode(const OrderedMap<Key, Value>& map) {
        SaveValue::Members members;
        for (const auto& [key, value] : map) members.push_back({Fmt("{}", key), ToSaveValue(value)});
        return {std::move(members)};
    }

    static bool Decode(const SaveValue& stored, OrderedMap<Key, Value>& map) {
        const auto* members = stored.As<SaveValue::Members>();
        if (!members) return false;
        for (const auto& [name, member] : *members) {
            const std::optional<Key> key = ParseKey(name);
            std::optional<Value> value = FromSaveValue<Value>(member);
            if (!key || !value || !map.TryAdd(*key, std::move(*value))) return false;
        }
        return true;
    }

private:
    static std::optional<Key> ParseKey(const std::string& name) {
        if constexpr (std::is_same_v<Key, int>) {
            return ParseInt(name);
        } else {
            return name;
        }
    }
};

/// A record needs all of its fields; members that it does not know are passed over.
template <class Record>
struct SaveCodec {
    static SaveValue Encode(const Record& record) {
        SaveValue::Members members;
        Record::SaveFields(record, [&](const char* name, const auto& field) {
            members.push_back({name, ToSaveValue(field)});
        });
        return {std::move(members)};
    }

    static bool Decode(const SaveValue& stored, Record& record) {
        bool whole = true;
        Record::SaveFields(record, [&]<class Field>(const char* name, Field& field) {
            const SaveValue* member = stored.Member(name);
            std::optional<Field> value = member ? FromSaveValue<Field>(*member) : std::nullopt;
            if (value) field = std::move(*value);
            whole = whole && value;
        });
        return whole;
    }
};

}  // namespace Engine
