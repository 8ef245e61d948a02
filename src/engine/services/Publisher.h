#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/services/Service.h"

namespace Engine {

/// The publisher's side of the game: start-up consent, and a notice at each end of a battle.
class Publisher : public Service<Publisher> {
public:
    /// Hears the advertising consent and the tracking consent.
    using ReadyCallback = Callback<bool, bool>;

    /// Calls back once start-up is over; at once if it is over already. Nothing leaves the machine, so
    /// no consent is ever asked for, and none is reported. By value, for the publishers that keep it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void SubscribeReady(ReadyCallback callback) { callback(false, false); }

    virtual void GameStarted(int /*map*/) {}
    virtual void GameFinished(bool /*won*/, int /*wave*/, int /*map*/) {}
};

/// For tests: `auto& publisher = Publisher::Use<RecordingPublisher>();`.
class RecordingPublisher : public Publisher {
public:
    /// "started map 2", "won map 2 at wave 5" or "lost map 2 at wave 3".
    std::vector<std::string> notices;

    /// One that is not ready keeps its subscribers waiting for `BecomeReady`.
    explicit RecordingPublisher(bool ready = true) : m_ready(ready) {}

    void BecomeReady();

    void SubscribeReady(ReadyCallback callback) override;
    void GameStarted(int map) override;
    void GameFinished(bool won, int wave, int map) override;

private:
    bool m_ready;
    Signal<bool, bool> m_waiting;
};

}  // namespace Engine
