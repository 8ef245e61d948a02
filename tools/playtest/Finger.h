#pragma once

#include <optional>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

namespace Playtest {

class Session;

/// The only way in which a player acts on the game. Every gesture runs the frames that it takes.
class Finger {
public:
    explicit Finger(Session& session) : m_session(session) {}

    /// A screen point at which a tap would go to this control or tile, or to a button inside it. None while it
    /// is hidden, faded out, covered, off the screen or not interactable.
    static std::optional<Engine::Vec2> Reach(Engine::ObjectRef target);

    // These do nothing, and answer false, when an object is out of reach.
    bool Tap(Engine::ObjectRef target);
    bool Drag(Engine::ObjectRef from, Engine::ObjectRef to);

    void TapAt(Engine::Vec2 point);
    void DragAlong(Engine::Vec2 from, Engine::Vec2 to);

    // The parts of a gesture, one frame each.
    void Press(Engine::Vec2 point) { Feed(Engine::PointerSample::Kind::Press, point); }
    void MoveTo(Engine::Vec2 point) { Feed(Engine::PointerSample::Kind::Move, point); }
    void Release(Engine::Vec2 point) { Feed(Engine::PointerSample::Kind::Release, point); }

private:
    void Feed(Engine::PointerSample::Kind kind, Engine::Vec2 point);

    Session& m_session;
};

}  // namespace Playtest
