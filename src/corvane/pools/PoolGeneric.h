/*
 * Adds a typed layer to Pool: it hands out a component in place of the object and keeps lists of
 * the components. The base class makes and finds the objects, and calls the hooks overridden here
 * whenever it adds, replaces or clears some, which is how the lists follow. GetPooledComponents
 * goes its own way through TakeMany, which walks the base's object list directly.
 */
#pragma once

#include <functional>
#include <vector>

#include "corvane/pools/Pool.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"

namespace Corvane {

/// A pool that hands out the component `T` at its objects' roots. Its weights must add up to 100.
template <class T>
class PoolGeneric : public Pool {
public:
    using TCallback = std::function<void(T&)>;

    using Pool::Pool;

    Engine::Ref<T> GetPooledComponent(const PooledObjectSettings& settings) {
        return ComponentOf(GetPooledObject(settings));
    }
    Engine::Ref<T> GetPooledComponent(bool activate = true) { return ComponentOf(GetPooledObject(activate)); }
    Engine::Ref<T> GetPooledComponent(Engine::Vec3 position, bool activate = true) {
        return ComponentOf(GetPooledObject(position, activate));
    }

    // Of a single-type pool, which grows for them whatever its settings say.
    std::vector<Engine::Ref<T>> GetPooledComponents(int amount, bool activate = true) {
        return TakeMany(amount, PooledObjectSettings(activate));
    }
    std::vector<Engine::Ref<T>> GetPooledComponents(int amount, Engine::Vec3 position, bool activate = true) {
        return TakeMany(amount, PooledObjectSettings(activate).SetPosition(position));
    }

    /// Over a single-type pool, busy or free.
    void ForEach(const TCallback& callback) const {
        // Loops over a copy, as the callback may take objects and make the pool grow, which could
        // move the list's storage.
        for (const Engine::Ref<T>& component : std::vector(pooledComponents)) {
            if (component) callback(*component);
        }
    }

protected:
    void InitGenericSingleObject(Engine::SceneObject& object) override { Append(pooledComponents, object); }

    void InitGenericMultiObject(int index, Engine::SceneObject& object) override {
        // Templates without a prefab make no objects, so indices can skip: if only 0 and 2 have
        // one, the list goes from 1 entry to 3 and entry 1 stays empty.
        if (index >= std::ssize(multiPooledComponents)) multiPooledComponents.resize(index + 1);
        Append(multiPooledComponents[index], object);
    }

    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }

    void ReplaceDestroyed(std::size_t slot) override {
        Engine::Log::Warning("Destroyed pool object located: {}", SinglePoolPrefab().Name());
        Pool::ReplaceDestroyed(slot);
        // The base call has run the hook, which put the new component at the end. With three
        // objects and slot 1 replaced, that would leave it behind the others, so the list is built
        // anew in slot order.
        pooledComponents.clear();
        for (const Engine::ObjectRef& object : pooledObjects) pooledComponents.push_back(ComponentOf(object));
    }

    // Draws 1 to 100. With weights 30 and 70, a 30 still picks index 0 and a 31 picks index 1.
    int DrawWeight() const override { return Engine::Random::Range(1, 101); }

private:
    static Engine::Ref<T> ComponentOf(Engine::ObjectRef object) { return object ? object->Get<T>() : nullptr; }

    void Append(std::vector<Engine::Ref<T>>& components, Engine::SceneObject& object) const {
        if (const Engine::Ref<T> component = object.Get<T>()) {
            components.push_back(component);
        } else {
            Engine::Log::Error("There's no attached component of type: {} on prefab at pool called: {}",
                               Engine::TypeName(typeid(T)), Name());
        }
    }

    // With three objects, one of them busy, a call for four takes the two free ones and adds two.
    // The slot only moves forward, so no object is taken twice, even when it stays inactive. An
    // amount of zero or less gives an empty list.
    std::vector<Engine::Ref<T>> TakeMany(int amount, const PooledObjectSettings& settings) {
        Initialize();
        std::vector<Engine::Ref<T>> taken;
        // Without a template the loop below could not grow the pool to reach the amount.
        if (Type() != PoolType::Single || !SinglePoolPrefab()) return taken;
        for (std::size_t slot = 0; std::ssize(taken) < amount; ++slot) {
            if (slot == pooledObjects.size()) AddSingleObject(ExtraSuffix);
            const Engine::ObjectRef object = pooledObjects[slot];
            // Destroyed objects are skipped and keep their empty slot; a later single hand-out
            // that reaches it fills it.
            if (!object || !settings.IsFree(*object)) continue;
            settings.ApplyTo(*object);
            taken.push_back(ComponentOf(object));
        }
        return taken;
    }

    // In the order of the objects.
    std::vector<Engine::Ref<T>> pooledComponents;
    std::vector<std::vector<Engine::Ref<T>>> multiPooledComponents;
};

}  // namespace Corvane
