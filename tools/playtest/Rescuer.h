#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "playtest/Player.h"

namespace Playtest {

/// Finds out whether the game is stuck, as a player would: by doing what a guide asks and trying every control in
/// reach. Quitting the battle or the program does not count as a way out.
class Rescuer final : public Player {
public:
    Rescuer(Session& session, Engine::RandomStream& random) : Player(session, {}), m_random(random) {}

    /// What keeps the player from a battle that runs at the chosen speed, or from a usable menu; none if nothing.
    /// The finger must be up.
    static std::optional<std::string> Obstacle();

    /// The obstacle that is left after a few minutes of trying, if any.
    std::optional<std::string> Rescue();

private:
    bool AnswerPopup() override { return false; }
    void ActFreely() override {}
    void TapSomething();

    Engine::RandomStream& m_random;
};

}  // namespace Playtest
