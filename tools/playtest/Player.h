#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "playtest/Finger.h"

namespace Playtest {

/// How a player goes about the game.
struct Habits {
    bool usesDoubleSpeed = false;
    /// Off: no card is upgraded and no enhancement bought, but for the one that a guide insists on.
    bool upgradesInMenus = true;
    /// Of waves and pages, in a session that has a picture folder.
    bool takesPictures = true;
    /// Plays as someone new to the game: follows the guides, taps Summon and Upgrade whenever the silver pays
    /// for them, takes the middle card, never drags a hero or rerolls, and in the menus does only what a guide
    /// points at.
    bool isNovice = false;
};

/// Someone who looks at the screen a few times a second and does the one thing that it calls for. Nothing is
/// planned ahead, so a player can take over from any state and a tap that went astray is simply tried again.
class Player {
public:
    Player(Session& session, Habits habits) : m_session(session), m_finger(session), m_habits(habits) {}
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// One look and at most one gesture. What a guide asks for comes first.
    void Act();
    /// Throws `Stuck` if that takes longer than the real time given; `goal` says what was hoped for.
    void ActUntil(const std::function<bool()>& done, float seconds, std::string_view goal);

protected:
    /// Closes or answers a page that lies over the others. False if there is none.
    virtual bool AnswerPopup() = 0;
    /// The player's own business, while neither a popup nor a guide is in the way.
    virtual void ActFreely() = 0;

    /// Takes a picture the first time that this player gives the name.
    void Photograph(const std::string& name);

    Session& m_session;
    Finger m_finger;
    Habits m_habits;

private:
    /// False if the guides' overlay asks for nothing.
    bool FollowGuide();

    std::set<std::string> m_photographed;
};

}  // namespace Playtest
