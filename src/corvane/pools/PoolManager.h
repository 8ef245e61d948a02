#pragma once

#include <list>
#include <string>
#include <string_view>

#include "corvane/pools/Pool.h"
#include "engine/core/OrderedMap.h"

namespace Corvane {

/// Counts the objects that all pools make, and keeps the scene's named pools.
class PoolManager : public Engine::Component {
public:
    std::list<Pool> poolsList;  ///< Filled as soon as the manager is created.

    static Engine::SceneObject& SpawnObject(const Engine::Template& prefab, Engine::ObjectRef parent);
    static int SpawnedObjectsAmount();
    /// Where the objects of a pool without a container go back to.
    static Engine::ObjectRef ObjectsContainerTransform();

    // The manager owns these pools: do not keep the pointers. They are null without a manager.
    static Pool* GetPoolByName(std::string_view name);
    /// Fills and registers a new pool. If the name is taken, gives the pool that has it.
    static Pool* AddPool(const PoolSettings& settings);
    static void AddPool(Pool pool);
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
    Pool& Adopt(Pool pool);

    Engine::OrderedMap<std::string, Pool*> poolsDictionary;  ///< Into `poolsList`.
    int spawnedObjectAmount = 0;
};

}  // namespace Corvane
