#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"

namespace Playtest {

class Session;

/// Makes random gestures, mostly at what is live, and some of them faster than any person could.
class WildFinger {
public:
    WildFinger(Session& session, Engine::RandomStream& random) : m_session(session), m_random(random) {}

    /// Runs the frames that it takes, and ends with the finger up.
    void MakeGesture();

private:
    using Kind = Engine::PointerSample::Kind;

    void Tap(Engine::Vec2 point);
    void Hold();
    void Drag();
    /// Taps aimed at the screen as it was before the first, so that the later ones land on pages in motion.
    void Drum();

    Engine::Vec2 Aim();
    Engine::Vec2 Anywhere();
    /// Runs from none up to that many frames afterwards, so that several samples can fall into one frame.
    void Feed(Kind kind, Engine::Vec2 point, int mostFrames);
    void Lift(Engine::Vec2 point);
    bool Roll(float chance) { return m_random.Value() < chance; }

    Session& m_session;
    Engine::RandomStream& m_random;
};

}  // namespace Playtest
