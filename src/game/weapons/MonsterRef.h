#pragma once

#include <vector>

#include "engine/core/Ref.h"

class RoleEntity;

/// A handle to one life of a monster. Monsters are pooled, so a plain `Ref` that is kept for a while may
/// come to mean a newcomer at the spawn point; this one tests false from then on.
class MonsterRef {
public:
    MonsterRef() = default;
    MonsterRef(Engine::Ref<RoleEntity> monster);  // NOLINT(google-explicit-constructor)

    /// The monster, alive or dead, until it is reused.
    Engine::Ref<RoleEntity> Get() const;
    bool IsAlive() const;
    bool IsIn(const std::vector<MonsterRef>& list) const;
    /// Whether this is a life of `monster` that is over and done with.
    bool IsEarlierLifeOf(Engine::Ref<RoleEntity> monster) const { return m_monster == monster && !Get(); }

    explicit operator bool() const { return bool(Get()); }
    RoleEntity* operator->() const { return Get().operator->(); }
    bool operator==(const MonsterRef&) const = default;

private:
    Engine::Ref<RoleEntity> m_monster;
    int m_life = 0;
};
