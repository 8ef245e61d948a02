/*
 * Looks over the game at each call and returns what is wrong as lines of text. It compares the
 * player's possessions with those of the call before, then sums the battle into one number and
 * keeps the time for which that number has stood still. That time grows by one frame's delta per
 * call, so it is right only with one call per frame.
 */
#include "playtest/Watchdog.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/battle/LevelManager.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/View_LevelUpPage.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

/// In game time. The slowest monster walks the longest road in less.
constexpr float LongestLullSeconds = 240;

bool IsFighting() { return Shown<View_GamePage>() && LevelManager::Instance().IsGameActive(); }

bool IsPausingPageOpen() {
    const auto guides = Shown<View_TutorialPage>();
    return Shown<View_SettingPage>() || Shown<View_LevelUpPage>() || Shown<View_RevelationSkillPage>() ||
           (guides && guides->IsWaitDialogue()) || IsBossAnnounced();
}

}  // namespace

std::vector<std::string> Watchdog::Check() {
    std::vector<std::string> faults;
    if (Scenes::ActiveName().empty()) return faults;  // The save has not been read yet.
    CheckPossessions(faults);
    // Must come before the return below, so that leaving a battle sets the stall time back to
    // zero.
    FollowBattle();
    if (!IsFighting()) return faults;
    if (View_GamePage::Current().m_siliverCount < 0) faults.emplace_back("silver is negative");
    if (IsPausingPageOpen() && Time::Scale() != 0) faults.emplace_back("the battle runs under a page that pauses it");
    return faults;
}

void Watchdog::CheckPossessions(std::vector<std::string>& faults) {
    Possessions now = Possessions::Now();
    if (GameData::Gold() < 0) faults.emplace_back("gold is negative");
    for (const auto& [hero, card] : now.cards) {
        if (card.cardNum < 0) faults.push_back(Fmt("hero {} has a negative number of cards", hero));
    }
    // The first call has nothing to compare with and only records. Later a loss is reported once,
    // since the poorer state becomes the next baseline.
    if (m_possessions) {
        for (const std::string& thing : now.LostSince(*m_possessions)) faults.push_back("the player has lost " + thing);
    }
    m_possessions = std::move(now);
}

void Watchdog::FollowBattle() {
    double state = 0;
    if (IsFighting() && !IsGuideRunning()) {
        const EnemySpawnPoint& spawner = *AreaManager::Instance().EnemySpawnPoint();
        // The 1 keeps a running battle apart from the 0 of no battle. With wave 2, a crystal at
        // 100 and monsters at 30 and 20 the sum is 153, and a hit for 5 makes it 148.
        state = 1 + spawner.CurrentWave + PlayerBase::Instance().CurrentHealth();
        for (const Ref<RoleEntity>& monster : spawner.enemies) state += monster->CurrentHealth();
    }
    const bool hasChanged = std::exchange(m_battleState, state) != state;
    m_stalledSeconds = hasChanged || state == 0 ? 0 : m_stalledSeconds + Time::Delta();
}

bool Watchdog::HasBattleStalled() const { return m_stalledSeconds > LongestLullSeconds; }

}  // namespace Playtest
