#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Tables.h"
#include "playtest/Session.h"

class RoleEntity;

/// A battle that never ends: four heroes at their top level and with all their skills, against a crowd in which
/// a new monster comes through the portal for each that dies or reaches the crystal.
class Siege : public Engine::Handled {
public:
    /// Returns with the crowd spread along the road and the fight in full swing.
    explicit Siege(int monsters);

    void Step();

    const std::vector<std::string>& Errors() const { return m_session.Errors(); }
    // These count from the end of the set-up.
    int Killed() const { return m_killed; }
    int Arrived() const { return m_arrived; }

private:
    void RaiseHeroes();
    RoleEntity& Spawn();
    void OnMonsterGone(RoleEntity& monster);

    std::vector<Enemy_Entity> m_kinds;
    std::size_t m_spawned = 0;
    int m_missing = 0;
    int m_killed = 0;
    int m_arrived = 0;
    Playtest::Session m_session;  ///< Last, since the end of the run takes the monsters with it.
};
