#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/pools/Pool.h"
#include "engine/core/OrderedMap.h"

namespace Corvane {

/// Counts the objects that all pools make, and keeps the scene's named pools.
class PoolManager : public Engine::Component {
public:
    std::vector<std::shared_ptr<Pool>> poolsList;  ///< Filled as soon as the manager is created.

    /// Counts the copy, when the scene has a manager.
    static Engine::SceneObject& SpawnObject(const Engine::Template& prefab, Engine::ObjectRef parent);
    static int SpawnedObjectsAmount();
    /// Where the objects of a pool without a container go back to.
    static Engine::ObjectRef ObjectsContainerTransform();

    // The manager keeps its pools until they are destroyed or it is: do not keep the pointers. They are null
    // without a manager.
    static Pool* GetPoolByName(std::string_view name);
    /// Fills and registers a new pool. If the name is taken, gives the pool that has it.
    static Pool* AddPool(const PoolSettings& settings);
    /// Fills and registers the caller's own pool, which the manager then shares, unless the name is taken.
    static void AddPool(std::shared_ptr<Pool> pool);
    static void DestroyPool(Pool& pool);
    static bool PoolExists(std::string_view name);

    /// Takes back every object of every listed pool.
    static void Unload();
    static void RemoveAllNullObjects();
    static bool IsAllPrefabsAssignedAtPool(int index);
    static void RecalculateWeightsAtPool(int index);

private:
    void OnCreate() override { InitSingletone(this); }

    /// The scene's manager: the one registered, else the one given, else the first found.
    static Engine::Ref<PoolManager> InitSingletone(Engine::Ref<PoolManager> manager = {});
    static Pool* PoolAt(int index);
    Pool& Adopt(std::shared_ptr<Pool> pool);

    Engine::OrderedMap<std::string, Pool*> poolsDictionary;  ///< Into `poolsList`.
    int spawnedObjectAmount = 0;
};

}  // namespace Corvane
