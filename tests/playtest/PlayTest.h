#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/services/Files.h"
#include "playtest/BattlePlayer.h"
#include "playtest/PreparedSave.h"
#include "playtest/Session.h"

/// The base of tests that play the shipped game through the pointer. An error line fails the test.
class PlayTest : public ::testing::Test {
protected:
    ~PlayTest() override { End(); }

    /// On the shipped assets. Ends the session before it, if there is one.
    Playtest::Session& Begin(Playtest::SessionOptions options = {}) {
        End();
        options.assetFolder = Engine::Files::ProgramFolder() / "assets";
        return m_session.emplace(std::move(options));
    }

    static Playtest::BattleRecord Fight(Playtest::Session& session, const Playtest::Progress& progress,
                                        Playtest::Habits habits = {}) {
        Playtest::OpenBattle(session, progress);
        return Playtest::BattlePlayer(session, habits).Play();
    }

private:
    void End() {
        if (!m_session) return;
        EXPECT_THAT(m_session->Errors(), ::testing::IsEmpty());
        m_session.reset();
    }

    std::optional<Playtest::Session> m_session;
};
