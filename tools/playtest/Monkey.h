#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "playtest/Watchdog.h"

namespace Playtest {

class Session;

struct MonkeyRecord {
    /// One line for each time that no tap could bring the game back.
    std::vector<std::string> stuck;
    /// What the `Watchdog` has seen, each kind once.
    std::vector<std::string> faults;
    int probes = 0;  ///< The times that there was something to bring the game back from.
    Engine::OrderedMap<std::string, int> pagesOpened;
};

/// Abuses the game: wild gestures, uneven frames, a window that changes its size, and restarts. Spells of sensible
/// play in between carry it to the bosses, the victories and the ends of the guides. It goes through one save after
/// another, new ones and later ones; in a session with a save folder it stays with the save that is there.
class Monkey {
public:
    explicit Monkey(Session& session);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Until the session has run that many frames, and the game has been probed once more.
    MonkeyRecord Play(std::uint64_t frames);

private:
    void BeginSave();
    void PlayUntil(std::uint64_t frame);
    void PlayWildly(std::uint64_t untilFrame);
    void PlaySensibly(std::uint64_t untilFrame);
    void Probe();
    void Restart();
    void ListenForPages();
    void AfterFrame();
    bool Roll(float chance) { return m_random.Value() < chance; }

    Session& m_session;
    Engine::RandomStream m_random;
    Watchdog m_watchdog;
    MonkeyRecord m_record;
    Engine::OrderedMap<std::string, std::uint64_t> m_firstFrameOfFault;
    float m_usualFrameSeconds = 0;
    int m_savesBegun = 0;
};

}  // namespace Playtest
