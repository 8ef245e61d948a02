/*
 * Resets poses, builds vectors and looks things up in collections, with helpers that stand alone
 * and leave the collections unchanged.
 */
#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

/// Small helpers for objects, vectors and collections.
namespace Corvane::CoreExtensions {

inline Engine::SceneObject& ResetLocal(Engine::SceneObject& object) {
    object.SetLocalPose({});
    return object;
}

// Works on a copy, so the caller's vector stays as it was.
[[nodiscard]] inline Engine::Vec3 SetY(Engine::Vec3 vector, float value) { return {vector.x, value, vector.z}; }
inline Engine::Vec3 ToVector3(float value) { return {value, value, value}; }

/// The first element that matches, or a default one.
template <class Collection, class Predicate>
typename Collection::value_type Find(const Collection& collection, Predicate matches) {
    // The result is a copy, and a miss looks the same as a stored element that equals the default.
    const auto found = std::find_if(collection.begin(), collection.end(), matches);
    return found == collection.end() ? typename Collection::value_type{} : *found;
}

/// Throws for an empty collection.
template <class Collection>
typename Collection::value_type GetRandomItem(const Collection& collection) {
    // `at` checks the index, which is what makes an empty collection throw.
    return collection.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(collection.size()))));
}

template <class Collection>
bool IsInRange(const Collection& collection, int index) {
    // `std::ssize` is signed, so the comparison mixes no signs. Three elements accept 0 to 2.
    return index >= 0 && index < std::ssize(collection);
}

template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    return collection.empty();
}

template <class Collection>
bool IsNullOrEmpty(Collection* collection) {
    // Null is tested first, so the pointer is followed only when there is a collection.
    return !collection || collection->empty();
}

}  // namespace Corvane::CoreExtensions
