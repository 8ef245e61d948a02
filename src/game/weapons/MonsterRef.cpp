/*
 * Pairs a monster with the life number that it had when the handle was made, and compares the two
 * at each access, so a reused monster reads as null.
 */
#include "game/weapons/MonsterRef.h"

#include <algorithm>

#include "game/battle/units/RoleEntity.h"

MonsterRef::MonsterRef(Engine::Ref<RoleEntity> monster) : m_monster(monster), m_life(monster ? monster->Life() : 0) {}

Engine::Ref<RoleEntity> MonsterRef::Get() const {
    return m_monster && m_monster->Life() == m_life ? m_monster : nullptr;
}

bool MonsterRef::IsAlive() const { return Get() && !m_monster->IsDead(); }

// Equality covers the life number too, so an earlier life of the same monster does not match.
bool MonsterRef::IsIn(const std::vector<MonsterRef>& list) const {
    return std::find(list.begin(), list.end(), *this) != list.end();
}
