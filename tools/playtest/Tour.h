#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/data/RoleType.h"
#include "playtest/Finger.h"

namespace Playtest {

class Player;

/// A walk past all that there is to see. It is handed progress and silver to be quick, and opens the pages with
/// the finger where a player can. Its session must have no save folder.
class Tour {
public:
    /// At a guide's highlight: the control that it points at and the words that go with it, which it must
    /// show whole. Elsewhere empty.
    using Highlighted = std::vector<Engine::ObjectRef>;
    /// Called at each stop, with the screen at rest. It may run a few frames.
    using Visitor = std::function<void(std::string_view stop, const Highlighted& highlighted)>;

    Tour(Session& session, Visitor visit) : m_session(session), m_finger(session), m_visit(std::move(visit)) {}

    /// Every page and popup of the three scenes, and each highlight of the guides.
    void VisitPages();
    /// Every map in the thick of a battle, with all kinds of hero in turn.
    void VisitMaps();
    /// Every hero at each model level on its tile, looking up the screen and then towards the camera.
    void VisitHeroes();

private:
    void VisitFirstStart();
    void VisitDrag();
    void VisitBattleGuides();
    void VisitMenuGuides();
    void VisitFirstBoss();
    void VisitBattlePages();
    void VisitDefeat();
    void VisitMenus();
    void VisitCatalogue();
    void VisitLadder();
    // Where the ladder and the collection have the least room.
    void VisitTopRung();
    void VisitLockedHeroes();
    void VisitLadderAfterFirstPurchase();
    void VisitMap(int map);
    void VisitHeroes(const std::vector<RoleType>& heroes);

    /// Lets the pages come to rest for that much real time first.
    void Stop(std::string_view name, float seconds = 1, const Highlighted& highlighted = {});
    /// Follows the guides until one points at the first of the highlighted things, and stops there.
    void StopAtHighlight(Player& player, std::string_view name, const std::function<Highlighted()>& highlighted);
    /// Waits for a control that is still appearing. Throws `Stuck` if it stays out of reach.
    void Tap(Engine::ObjectRef control);
    void Await(const std::function<bool()>& condition, std::string_view what);

    Session& m_session;
    Finger m_finger;
    Visitor m_visit;
};

}  // namespace Playtest
