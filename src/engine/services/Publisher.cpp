/*
 * Records notices as text, and keeps ready callbacks in a signal until the publisher is ready.
 */
#include "engine/services/Publisher.h"

#include "engine/core/Strings.h"

namespace Engine {

void RecordingPublisher::BecomeReady() {
    m_ready = true;
    // The signal is emptied before the calls, so no subscriber is called again by a later
    // `BecomeReady`, and one added during the calls goes into the new signal.
    std::exchange(m_waiting, {})(false, false);
}

void RecordingPublisher::SubscribeReady(ReadyCallback callback) {
    m_waiting.Add(std::move(callback));
    // When already ready, the new callback is called at once by the same path.
    if (m_ready) BecomeReady();
}

void RecordingPublisher::GameStarted(int map) { notices.push_back(Fmt("started map {}", map)); }

void RecordingPublisher::GameFinished(bool won, int wave, int map) {
    notices.push_back(Fmt("{} map {} at wave {}", won ? "won" : "lost", map, wave));
}

}  // namespace Engine
