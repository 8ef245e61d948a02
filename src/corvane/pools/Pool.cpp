/*
 * Hands out copies of one or several templates and makes more when none is free and the settings
 * allow it. Each hand-out first fills the pool through Initialize, then looks for the first free
 * object, and applies the caller's settings to it last. No list of taken objects is kept: whether
 * one is free is read from the object itself. New objects go through Spawn and then through a
 * virtual hook, by which a derived pool can keep data of its own in step.
 */
#include "corvane/pools/Pool.h"

#include <algorithm>

#include "corvane/pools/PoolManager.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace Corvane {

Pool::Pool(PoolSettings settings)
    : m_settings(std::move(settings)), isRuntimeCreated(!PoolManager::PoolExists(m_settings.name)) {}

bool Pool::IsAllPrefabsAssigned() const {
    if (Type() == PoolType::Single) return bool(SinglePoolPrefab());
    const auto& entries = m_settings.multiPoolPrefabsList;
    // The test for an empty list is needed, as all_of is true for one.
    return !entries.empty() && std::all_of(entries.begin(), entries.end(), [](auto& e) { return bool(e.prefab); });
}

// An object handed out with `activate` false stays free until its user activates it, so the next
// call may give the same one.
ObjectRef Pool::GetPooledObject(const PooledObjectSettings& settings) {
    if (Type() == PoolType::Multi) return GetMultiPooledObjectByIndex(settings, -1);
    Initialize();
    const ObjectRef object = FindFreeSingle(settings);
    if (object) settings.ApplyTo(*object);
    return object;
}

ObjectRef Pool::GetPooledObject(bool activate) { return GetPooledObject(PooledObjectSettings(activate)); }

ObjectRef Pool::GetPooledObject(Vec3 position, bool activate) {
    return GetPooledObject(PooledObjectSettings(activate).SetPosition(position));
}

ObjectRef Pool::GetHierarchyPooledObject(bool activate) {
    return GetPooledObject(PooledObjectSettings(activate, true));
}

ObjectRef Pool::GetHierarchyPooledObject(Vec3 position, bool activate) {
    return GetPooledObject(PooledObjectSettings(activate, true).SetPosition(position));
}

ObjectRef Pool::GetMultiPooledObjectByIndex(const PooledObjectSettings& settings, int index) {
    Initialize();
    const ObjectRef object = FindFreeMulti(settings, index == -1 ? ChooseByWeight() : index);
    if (object) settings.ApplyTo(*object);
    return object;
}

ObjectRef Pool::FindFreeSingle(const PooledObjectSettings& settings) {
    for (std::size_t slot = 0; slot < pooledObjects.size(); ++slot) {
        // Replaced on the spot, so the slot keeps its place and the next line has an object to
        // test.
        if (!pooledObjects[slot]) ReplaceDestroyed(slot);
        if (settings.IsFree(*pooledObjects[slot])) return pooledObjects[slot];
    }
    if (!AutoSizeIncrement() || !SinglePoolPrefab()) return {};
    return AddSingleObject(ExtraSuffix);
}

ObjectRef Pool::FindFreeMulti(const PooledObjectSettings& settings, int index) {
    if (index < 0 || index >= std::ssize(multiPooledObjects)) return {};
    for (const ObjectRef& object : multiPooledObjects[index]) {
        // Destroyed objects are passed over here, not replaced as in a single-type pool.
        if (object && settings.IsFree(*object)) return object;
    }
    if (!AutoSizeIncrement() || !MultiPoolPrefabByIndex(index).prefab) return {};
    return AddMultiObject(index, ExtraSuffix);
}

// The last unit of weight is never drawn.
int Pool::DrawWeight() const {
    int sum = 0;
    for (const MultiPoolPrefab& entry : m_settings.multiPoolPrefabsList) sum += entry.weight;
    return Random::Range(1, sum);
}

// Picks the first template whose running total reaches the drawn number. Weights 2, 3 and 5 give
// totals 2, 5 and 10, so a 4 picks index 1. A template of weight 0 is never picked by the loop. If
// the number is above the last total, an error is logged and index 0 is used.
int Pool::ChooseByWeight() const {
    const int drawn = DrawWeight();
    int total = 0;
    for (int index = 0; index < MultiPoolPrefabsAmount(); ++index) {
        total += MultiPoolPrefabByIndex(index).weight;
        if (total >= drawn) return index;
    }
    Log::Error("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", drawn, Name());
    return 0;
}

// `inited` is set only when there was a template to copy, so a pool without one tries again, and
// logs again, at the next call.
void Pool::Initialize() {
    if (inited) return;
    if (Type() == PoolType::Single) {
        FillSingle();
    } else {
        FillMulti();
    }
}

void Pool::FillSingle() {
    if (!SinglePoolPrefab()) {
        Log::Error("[PoolManager] There's no attached prefab at pool: \"{}\"", Name());
        return;
    }
    // Counts objects that are already there: with a size of 5 and 2 made earlier, 3 are added.
    CreatePoolObjects(Size());
    inited = true;
}

void Pool::FillMulti() {
    // Templates without a prefab get a list too, so that an index means the same in both vectors.
    multiPooledObjects.assign(m_settings.multiPoolPrefabsList.size(), {});
    for (int index = 0; index < MultiPoolPrefabsAmount(); ++index) {
        if (!MultiPoolPrefabByIndex(index).prefab) {
            Log::Error("[PoolManager] There's not attached prefab at pool: \"{}\"", Name());
            continue;
        }
        for (int made = 0; made < Size(); ++made) AddMultiObject(index, StockSuffix);
        inited = true;
    }
}

void Pool::CreatePoolObjects(int count) {
    if (Type() != PoolType::Single || !SinglePoolPrefab()) return;
    while (std::ssize(pooledObjects) < count) AddSingleObject(StockSuffix);
}

SceneObject& Pool::Spawn(const Template& prefab, std::string_view suffix) const {
    SceneObject& object = PoolManager::SpawnObject(prefab, ObjectsContainer());
    // SpawnObject has already counted this object, so with a manager the first one gets number 1:
    // "Spark 1" from stock, "Spark e1" as an extra.
    object.SetName(Fmt("{}{}{}", object.Name(), suffix, PoolManager::SpawnedObjectsAmount()));
    // A new object must be inactive to count as free.
    object.SetActive(false);
    return object;
}

SceneObject& Pool::AddSingleObject(std::string_view suffix) {
    SceneObject& object = Spawn(SinglePoolPrefab(), suffix);
    // Stored before the hook runs, so a derived pool finds it in the list.
    pooledObjects.emplace_back(object);
    InitGenericSingleObject(object);
    return object;
}

SceneObject& Pool::AddMultiObject(int index, std::string_view suffix) {
    SceneObject& object = Spawn(MultiPoolPrefabByIndex(index).prefab, suffix);
    multiPooledObjects[index].emplace_back(object);
    InitGenericMultiObject(index, object);
    return object;
}

void Pool::ReplaceDestroyed(std::size_t slot) {
    SceneObject& object = Spawn(SinglePoolPrefab(), StockSuffix);
    pooledObjects[slot] = object;
    InitGenericSingleObject(object);
}

// Gives a copy without the empty references, so callers can loop over it even if the pool's own
// lists change meanwhile.
std::vector<ObjectRef> Pool::LiveObjects() const {
    std::vector<ObjectRef> objects = pooledObjects;
    for (const auto& list : multiPooledObjects) objects.insert(objects.end(), list.begin(), list.end());
    std::erase(objects, ObjectRef());
    return objects;
}

ObjectRef Pool::Home() const {
    return ObjectsContainer() ? ObjectsContainer() : PoolManager::ObjectsContainerTransform();
}

void Pool::ResetParrents() {
    for (const ObjectRef& object : LiveObjects()) object->SetParent(Home());
}

// Takes back busy objects as well. Their users may still hold references to them, though the pool
// can now hand them out again.
void Pool::ReturnToPoolEverything(bool resetParrent) {
    if (resetParrent) ResetParrents();
    for (const ObjectRef& object : LiveObjects()) object->SetActive(false);
}

void Pool::Clear() {
    for (const ObjectRef& object : LiveObjects()) object->Destroy();
    pooledObjects.clear();
    // Only the inner lists are emptied. The outer one keeps an entry per template, which
    // FindFreeMulti needs in order to grow.
    for (auto& list : multiPooledObjects) list.clear();
    OnPoolCleared();
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    for (auto removed = std::erase(pooledObjects, ObjectRef()); removed > 0; --removed) {
        Log::Info("Found null ref in pool: {}", Name());
    }
}

}  // namespace Corvane
