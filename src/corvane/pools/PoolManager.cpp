/*
 * Keeps the scene's pools and finds them by name. The current manager sits in PerRun;
 * InitSingletone sets it on first need, and lookups and additions go through that, while the other
 * calls just do nothing, or give an empty result, if there is no manager yet. The list shares
 * ownership of the pools and the dictionary holds plain pointers to them, so the two must change
 * together.
 */
#include "corvane/pools/PoolManager.h"

#include "corvane/CoreExtensions.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scenes.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<PoolManager> instance;
    ObjectRef objectsContainer;  ///< None: the top of the scene.
};

Ref<PoolManager>& Instance() { return PerRun<Statics>().instance; }

}  // namespace

Ref<PoolManager> PoolManager::InitSingletone(Ref<PoolManager> manager) {
    // The first manager stays: a different one passed in later is ignored while it exists.
    if (Instance()) return Instance();
    if (!manager) manager = Scenes::FindFirst<PoolManager>();
    if (!manager) {
        Log::Error("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return {};
    }
    // Set before the pools are filled, since SpawnObject counts new objects through it.
    Instance() = manager;
    // All names are entered before any pool is filled, so that objects made while filling can
    // already find every pool.
    for (const auto& pool : manager->poolsList) manager->poolsDictionary.TryAdd(pool->Name(), pool.get());
    for (const auto& pool : manager->poolsList) pool->Initialize();
    return manager;
}

SceneObject& PoolManager::SpawnObject(const Template& prefab, ObjectRef parent) {
    // Counted before the copy is made, and not lowered here when objects are destroyed, so the
    // numbers in object names don't repeat under one manager.
    if (Instance()) ++Instance()->spawnedObjectAmount;
    return prefab.Instantiate({.parent = parent});
}

int PoolManager::SpawnedObjectsAmount() { return Instance() ? Instance()->spawnedObjectAmount : 0; }
ObjectRef PoolManager::ObjectsContainerTransform() { return PerRun<Statics>().objectsContainer; }

Pool* PoolManager::GetPoolByName(std::string_view name) {
    const auto manager = InitSingletone();
    Pool* pool = manager ? manager->poolsDictionary.ValueOrDefault(name) : nullptr;
    if (!pool) Log::Error("[PoolManager] Not found pool with name: '{}'", name);
    return pool;
}

Pool* PoolManager::AddPool(const PoolSettings& settings) {
    const auto manager = InitSingletone();
    // The pool is built before Adopt enters its name, so IsRuntimeCreated is true for a new name.
    // If the name is taken, the caller gets the pool that already has it and the new one is
    // dropped.
    return manager ? &manager->Adopt(std::make_shared<Pool>(settings)) : nullptr;
}

void PoolManager::AddPool(std::shared_ptr<Pool> pool) {
    if (const auto manager = InitSingletone()) manager->Adopt(std::move(pool));
}

Pool& PoolManager::Adopt(std::shared_ptr<Pool> pool) {
    if (Pool* registered = poolsDictionary.ValueOrDefault(pool->Name())) {
        Log::Error("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());
        return *registered;
    }
    Pool& added = *poolsList.emplace_back(std::move(pool));
    // Points at the pool itself, not at the list's entry, so it stays valid when the list grows.
    poolsDictionary[added.Name()] = &added;
    added.Initialize();
    return added;
}

void PoolManager::DestroyPool(Pool& pool) {
    pool.Clear();
    const auto manager = Instance();
    if (!manager) return;
    // Another pool may be registered under the same name, and its entry must stay.
    if (manager->poolsDictionary.ValueOrDefault(pool.Name()) == &pool) manager->poolsDictionary.Erase(pool.Name());
    // Comes last, as it may release the final reference, after which `pool` must not be used.
    std::erase_if(manager->poolsList, [doomed = &pool](const auto& listed) { return listed.get() == doomed; });
}

// Does not look for a manager, so a pool made before there is one counts as created at run time.
bool PoolManager::PoolExists(std::string_view name) { return Instance() && Instance()->poolsDictionary.Contains(name); }

void PoolManager::Unload() {
    if (!Instance()) return;
    // Also brings home objects that their users have attached elsewhere.
    for (const auto& pool : Instance()->poolsList) pool->ReturnToPoolEverything(true);
}

void PoolManager::RemoveAllNullObjects() {
    if (!Instance()) return;
    for (const auto& [name, pool] : Instance()->poolsDictionary) pool->DeleteAllNullRefsInSpawnedObjects();
}

Pool* PoolManager::PoolAt(int index) {
    if (!Instance() || !CoreExtensions::IsInRange(Instance()->poolsList, index)) return nullptr;
    return Instance()->poolsList[index].get();
}

bool PoolManager::IsAllPrefabsAssignedAtPool(int index) {
    const Pool* pool = PoolAt(index);
    return pool && pool->IsAllPrefabsAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int index) {
    if (Pool* pool = PoolAt(index)) pool->RecalculateWeights();
}

}  // namespace Corvane
