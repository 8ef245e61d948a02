#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Corvane {

class Pool;

enum class PoolType {
    Single,  ///< Copies of one template.
    Multi,   ///< Copies of several, chosen by weight.
};

struct MultiPoolPrefab {
    Engine::Template prefab;
    int weight = 0;               ///< In percent.
    bool isWeightLocked = false;  ///< `RecalculateWeights` leaves it alone.
};

/// What a pool holds and how it grows.
struct PoolSettings {
    static constexpr int DefaultSize = 10;

    std::string name;
    PoolType type = PoolType::Single;
    Engine::Template singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    int size = DefaultSize;              ///< Objects made per template when the pool is filled.
    bool autoSizeIncrement = true;       ///< Whether it makes one more when all are busy.
    Engine::ObjectRef objectsContainer;  ///< The parent of new objects; none is the top of the scene.

    PoolSettings() = default;
    PoolSettings(std::string name, Engine::Template prefab, int size, bool autoSizeIncrement,
                 Engine::ObjectRef objectsContainer = {});
    /// Named after the template.
    PoolSettings(const Engine::Template& prefab, int size, bool autoSizeIncrement,
                 Engine::ObjectRef objectsContainer = {});
    PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool autoSizeIncrement,
                 Engine::ObjectRef objectsContainer = {});
    explicit PoolSettings(const Pool& pool);

    PoolSettings& SetName(std::string value) { return Set(name, value); }
    PoolSettings& SetType(PoolType value) { return Set(type, value); }
    PoolSettings& SetSinglePrefab(Engine::Template value) { return Set(singlePoolPrefab, value); }
    PoolSettings& SetMultiPrefabsList(std::vector<MultiPoolPrefab> value) { return Set(multiPoolPrefabsList, value); }
    PoolSettings& SetSize(int value) { return Set(size, value); }
    PoolSettings& SetAutoSizeIncrement(bool value) { return Set(autoSizeIncrement, value); }
    PoolSettings& SetObjectsContainer(Engine::ObjectRef value) { return Set(objectsContainer, value); }

    /// Back to the defaults, but for the name, the single template and the container.
    PoolSettings& Reset();
    /// Shares what the locked weights leave of 100 evenly among the others.
    void RecalculateWeights();

private:
    template <class Value>
    PoolSettings& Set(Value& field, Value& value) {
        field = std::move(value);
        return *this;
    }
};

}  // namespace Corvane
