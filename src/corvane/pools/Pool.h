#pragma once

#include <string_view>
#include <vector>

#include "corvane/pools/PoolSettings.h"
#include "corvane/pools/PooledObjectSettings.h"

namespace Corvane {

/// Reusable copies of a template, or of several. An inactive object is free: its user gives it back by
/// deactivating it. The scene owns the objects, so they outlast a dropped pool, and a pool that outlasts
/// its scene makes new ones. The scene must hold a `PoolManager`.
class Pool {
public:
    using PoolType = Corvane::PoolType;
    using MultiPoolPrefab = Corvane::MultiPoolPrefab;

    /// Makes no objects yet: the first hand-out fills it.
    explicit Pool(PoolSettings settings);
    Pool(Pool&&) = default;
    Pool& operator=(Pool&&) = default;
    virtual ~Pool() = default;

    const PoolSettings& Settings() const { return m_settings; }
    const std::string& Name() const { return m_settings.name; }
    PoolType Type() const { return m_settings.type; }
    const Engine::Template& SinglePoolPrefab() const { return m_settings.singlePoolPrefab; }
    int MultiPoolPrefabsAmount() const { return static_cast<int>(m_settings.multiPoolPrefabsList.size()); }
    const MultiPoolPrefab& MultiPoolPrefabByIndex(int index) const { return m_settings.multiPoolPrefabsList.at(index); }
    int Size() const { return m_settings.size; }
    bool AutoSizeIncrement() const { return m_settings.autoSizeIncrement; }
    Engine::ObjectRef ObjectsContainer() const { return m_settings.objectsContainer; }
    /// Whether the manager had no pool of this name when this one was made.
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool IsAllPrefabsAssigned() const;

    // Each hands out the first free object, or none when all are busy and the pool may not grow.
    Engine::ObjectRef GetPooledObject(const PooledObjectSettings& settings);
    Engine::ObjectRef GetPooledObject(bool activate = true);
    Engine::ObjectRef GetPooledObject(Engine::Vec3 position, bool activate = true);
    Engine::ObjectRef GetHierarchyPooledObject(bool activate = true);
    Engine::ObjectRef GetHierarchyPooledObject(Engine::Vec3 position, bool activate = true);
    /// Index -1 chooses the template by weight.
    Engine::ObjectRef GetMultiPooledObjectByIndex(const PooledObjectSettings& settings, int index);

    /// Fills the pool, unless that has been done.
    void Initialize();
    /// Tops a single-type pool up to `count` objects.
    void CreatePoolObjects(int count);
    void ResetParrents();
    void ReturnToPoolEverything(bool resetParrent = false);
    /// Destroys all objects. The pool is not filled again; it only grows.
    void Clear();
    void RecalculateWeights() { m_settings.RecalculateWeights(); }
    void DeleteAllNullRefsInSpawnedObjects();

protected:
    // An object's name is its template's, one of these and a running number.
    static constexpr std::string_view StockSuffix = " ";
    static constexpr std::string_view ExtraSuffix = " e";

    virtual void InitGenericSingleObject(Engine::SceneObject& /*object*/) {}
    virtual void InitGenericMultiObject(int /*index*/, Engine::SceneObject& /*object*/) {}
    virtual void OnPoolCleared() {}
    /// Puts a new object in the place of a destroyed one.
    virtual void ReplaceDestroyed(std::size_t slot);
    /// The number that picks a template out of the running total of the weights.
    virtual int DrawWeight() const;

    Engine::SceneObject& AddSingleObject(std::string_view suffix);

    std::vector<Engine::ObjectRef> pooledObjects;
    std::vector<std::vector<Engine::ObjectRef>> multiPooledObjects;  ///< One list per template.

private:
    void FillSingle();
    void FillMulti();
    Engine::SceneObject& Spawn(const Engine::Template& prefab, std::string_view suffix) const;
    Engine::SceneObject& AddMultiObject(int index, std::string_view suffix);
    Engine::ObjectRef FindFreeSingle(const PooledObjectSettings& settings);
    Engine::ObjectRef FindFreeMulti(const PooledObjectSettings& settings, int index);
    int ChooseByWeight() const;
    std::vector<Engine::ObjectRef> LiveObjects() const;
    Engine::ObjectRef Home() const;

    PoolSettings m_settings;
    bool isRuntimeCreated;
    bool inited = false;
};

}  // namespace Corvane
