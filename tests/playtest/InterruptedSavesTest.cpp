#include <deque>
#include <functional>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"
#include "playtest/MenuPlayer.h"
#include "playtest/PlayTest.h"
#include "playtest/Possessions.h"
#include "playtest/Rescuer.h"
#include "playtest/Sight.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Playtest;
using testing::IsEmpty;

namespace {

using InterruptedSavesTest = PlayTest;

constexpr Habits Hasty{.usesDoubleSpeed = true, .upgradesInMenus = false, .takesPictures = false};

/// Something that the player does and the game saves, in one or more writes.
struct Operation {
    const char* name;
    /// Brings a new session up to the moment before it. None of its writes is cut.
    std::function<void(Session&)> prepare;
    /// Through the pointer, until the game has settled after it.
    std::function<void(Session&)> perform;
};

void LaunchInMenus(Session& session) {
    session.Launch();
    ASSERT_TRUE(IsInMenus());
}

void PlayToVictoryAndLeave(Session& session) {
    BattlePlayer player(session, Hasty);
    ASSERT_TRUE(player.Play().isWon);
    player.Leave();
}

void ClaimReward(Session& session) {
    const int claimed = GameData::LevelRewardClaimed();
    MenuPlayer(session, Hasty)
        .ActUntil(
            [&] {
                return GameData::LevelRewardClaimed() > claimed && !Shown<View_RewardPage>() &&
                       !Shown<View_HeroUnlockPage>();
            },
            60, "a claimed reward");
}

void BuyEnhancement(Session& session) {
    const int rungs = GameData::EnhanceData()[0];
    Finger finger(session);
    const auto shell = Corvane::UIController::GetPage<View_ShellPage>();
    ASSERT_TRUE(finger.Tap(shell->Btns().at(View_ShellPage::EnhanceTab)->Child(0)));
    session.Run(1);
    const auto page = Shown<View_EnhancePage>();
    ASSERT_TRUE(page);
    const ObjectRef item = page->mListView->ShownItem(EnhanceLadder::Position());
    ASSERT_TRUE(item);
    const auto rung = item->Get<UI_EnhanceCell>();
    ASSERT_TRUE(finger.Tap(rung->item_grey->Object()));
    session.Run(0.5F);
    ASSERT_TRUE(finger.Tap(rung->BtnUpgrade()));
    session.Run(1);
    EXPECT_EQ(GameData::EnhanceData()[0], rungs + 1);
}

// The program is killed after each single write of an operation that it saves, and started again on what was
// stored then; the writes of a battle are those of the play time and of its result. The start must work, and find
// all that had been stored.
TEST_F(InterruptedSavesTest, AStartAfterAKillAtAnyWriteWorksAndKeepsWhatWasStored) {
    const Operation operations[]{
        {"a first start", [](Session&) {},
         [](Session& session) {
             session.Launch();
             session.Run(2);
         }},
        {"a victory", [](Session& session) { OpenBattle(session, {.map = 2, .isUpgraded = false}); },
         PlayToVictoryAndLeave},
        {"a reward claim",
         [](Session& session) {
             PrepareSave({.map = 3, .isUpgraded = false});
             GameData::TrySaveLevel(3, Tables::Current().rewardProgress.Data.at(1).wave_num);
             LaunchInMenus(session);
         },
         ClaimReward},
        {"an enhancement purchase",
         [](Session& session) {
             PrepareSave({.map = 3, .isUpgraded = false});
             LaunchInMenus(session);
         },
         BuyEnhancement},
    };
    std::deque<TempFolder> folders;  // A run that is killed leaves its folder behind as it is.
    for (const bool inFolder : {false, true}) {
        const auto begin = [&]() -> Session& {
            if (!inFolder) return Begin();
            return Begin({.saveFolder = folders.emplace_back().Path()});
        };
        for (const Operation& operation : operations) {
            SCOPED_TRACE(Fmt("{}, with the save {}", operation.name, inFolder ? "in a folder" : "in memory"));
            Session& whole = begin();
            operation.prepare(whole);
            const int before = SaveStore::Current().WriteCount();
            operation.perform(whole);
            const int writes = SaveStore::Current().WriteCount() - before;
            EXPECT_GE(writes, 1);

            for (int landed = 0; landed <= writes; ++landed) {
                SCOPED_TRACE(Fmt("killed after {} of {} writes", landed, writes));
                Session& session = begin();
                operation.prepare(session);
                SaveStore::Current().StopAfterWrites(landed);
                operation.perform(session);  // What it saves from now on is lost with the program.

                session.Kill();
                GameData::Init();
                const Possessions stored = Possessions::Now();
                session.Launch();
                EXPECT_TRUE(IsInMenus() || IsInBattle());
                EXPECT_THAT(Possessions::Now().LostSince(stored), IsEmpty());
                RandomStream random = Random::Fresh();
                EXPECT_EQ(Rescuer(session, random).Rescue(), std::nullopt);
                EXPECT_THAT(Possessions::Now().LostSince(stored), IsEmpty());
                EXPECT_THAT(session.Errors(), IsEmpty());
            }
        }
    }
    Begin();  // Ends the last run while its folder is still there.
}

}  // namespace
