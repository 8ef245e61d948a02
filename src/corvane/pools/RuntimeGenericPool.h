#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Corvane {

/// The least that a pool of components can be: it has no name and needs no manager.
template <class T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(Engine::Template prefab, int count, Engine::ObjectRef parent)
        : prefab(std::move(prefab)), parent(parent) {
        for (int made = 0; made < count; ++made) Add().Object().SetActive(false);
    }

    /// The first whose object is inactive, or a new one; it is activated.
    T& GetComponent() {
        T& component = FreeOrNew();
        component.Object().SetActive(true);
        return component;
    }

private:
    T& FreeOrNew() {
        for (const Engine::Ref<T>& component : pooledComponents) {
            if (component && !component->Object().IsActive()) return *component;
        }
        return Add();
    }

    T& Add() { return *pooledComponents.emplace_back(prefab.Instantiate({.parent = parent}).template Get<T>()); }

    std::vector<Engine::Ref<T>> pooledComponents;
    Engine::Template prefab;
    Engine::ObjectRef parent;
};

}  // namespace Corvane
