#pragma once

#include "playtest/BattleRecorder.h"
#include "playtest/Player.h"

class View_GamePage;
class View_LevelUpPage;

namespace Playtest {

/// Fights a battle as a sensible person would: spends silver as it comes, on heroes rather than skills while
/// the prices are close, takes the skill that looks strongest, and drags heroes to where they cover more road.
/// A novice does less: see `Habits::isNovice`.
class BattlePlayer final : public Player {
public:
    using Player::Player;

    /// Whether a result page is up.
    static bool IsOver();

    /// Plays the battle that has just been opened, up to its result page.
    BattleRecord Play();
    /// From the result page to the menus.
    void Leave();

private:
    bool AnswerPopup() override;
    void ActFreely() override;
    void ChooseSkill(const View_LevelUpPage& page);
    void ChooseMiddleSkill(const View_LevelUpPage& page);
    bool Spend(const View_GamePage& page);
    void PhotographWave();
    void PhotographBattle(std::string_view moment);

    double m_waveSeenAt = 0;  ///< In game time.
    int m_wave = 0;
};

}  // namespace Playtest
