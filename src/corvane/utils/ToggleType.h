#pragma once

#include <cstdint>
#include <string>

namespace Corvane {

/// An override for a value, which can be switched off.
template <class T>
struct ToggleType {
    bool enabled = false;
    T newValue{};

    T Handle(const T& value) const { return enabled ? newValue : value; }
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<std::int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;

}  // namespace Corvane
