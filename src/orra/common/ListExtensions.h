#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Strings.h"

namespace ListExtensions {

namespace Detail {

template <class T, class Field, class Value>
const T* FindBy(const std::vector<T>& list, Field field, const Value& value) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const T& row) { return row.*field == value; });
    return found == list.end() ? nullptr : &*found;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, int>) {
        return Engine::ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::ParseFloat(text);
    } else {
        return T(text);
    }
}

}  // namespace Detail

/// The first row with that `id`, or null.
template <class T>
const T* Get(const std::vector<T>& list, int id) {
    return Detail::FindBy(list, &T::id, id);
}

template <class T>
const T* Get(const std::vector<T>& list, std::string_view id) {
    return Detail::FindBy(list, &T::id, id);
}

/// The first row with that `key`, or null.
template <class T>
const T* GetDic(const std::vector<T>& list, std::string_view key) {
    return Detail::FindBy(list, &T::key, key);
}

template <class T>
int Length(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

/// Walks a copy, so `fn` may change the list.
template <class T, class Action>
void ForEach(const std::vector<T>& list, Action fn) {
    for (const T& element : Clone(list)) fn(element);
}

/// A sorted copy. `fn(a, b)` is negative when `a` comes first.
template <class T, class Comparison>
std::vector<T> CustomSort2(const std::vector<T>& list, Comparison fn) {
    std::vector<T> sorted = Clone(list);
    std::sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return fn(a, b) < 0; });
    return sorted;
}

/// The same with an object that has `Compare(a, b)`.
template <class T, class Comparer>
std::vector<T> CustomSort(const std::vector<T>& list, const Comparer& fn) {
    return CustomSort2(list, [&](const T& a, const T& b) { return fn.Compare(a, b); });
}

/// The comma-separated ints, floats or strings of a text. Throws at a part that is not a `T`.
template <class T>
std::vector<T> StringToArray(std::string_view str) {
    std::vector<T> values;
    for (const std::string_view part : Engine::Split(str, ',')) {
        const std::optional<T> value = Detail::Parse<T>(part);
        if (!value) throw std::invalid_argument(Engine::Fmt("\"{}\" in \"{}\" is not a number", part, str));
        values.push_back(*value);
    }
    return values;
}

}  // namespace ListExtensions
