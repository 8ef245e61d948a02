#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Possessions.h"

namespace Playtest {

/// Knows what must hold after every frame, whatever the player does, and across restarts.
class Watchdog {
public:
    /// What has gone wrong in this frame.
    std::vector<std::string> Check();
    /// Whether a battle has run for minutes with no new wave and no harm done to a monster or the crystal.
    bool HasBattleStalled() const;

private:
    void CheckPossessions(std::vector<std::string>& faults);
    void FollowBattle();

    std::optional<Possessions> m_possessions;
    double m_battleState = 0;  ///< A sum that changes with all that moves a battle towards its end.
    float m_stalledSeconds = 0;
};

}  // namespace Playtest
