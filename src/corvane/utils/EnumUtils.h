#pragma once

#include "corvane/CoreExtensions.h"
#include "engine/core/Names.h"

/// Over the named values that `Engine::EnumName` finds.
namespace Corvane::EnumUtils {

template <class T>
T GetRandomEnum() {
    return CoreExtensions::GetRandomItem(Engine::EnumValues<T>());
}

/// The least value.
template <class T>
T GetDefaultEnum() {
    return Engine::EnumValues<T>().at(0);
}

template <class T>
bool IsEnumValid(T value) {
    return !Engine::EnumName(value).empty();
}

}  // namespace Corvane::EnumUtils
