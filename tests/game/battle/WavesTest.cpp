/*
 * Plays whole waves in a real battle and checks when monsters appear, how strong they are and what
 * their deaths do. Tests fill the shared tables and saved data first, since the battle is built
 * from them in OpenGame, then advance game time and read the spawner's list and the HUD. Timing is
 * measured by watching that list grow, so a batch counts as arrived once its monsters are listed.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/waves/EnemySpawnCountdownUI.h"
#include "support/BattleTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class WavesTest : public BattleTest {
protected:
    /// The battle's only wave.
    static void SetWave(Area_Entity wave) {
        // The id must match the "1" put in the map's area_list below, which is how the battle
        // finds this wave.
        wave.id = 1;
        Tables::Current().area.Data = {wave};
        Tables::Current().map.Data[0].area_list = "1";
    }

    /// The game time until the next batch.
    double WaitForBatch() {
        const double start = Time::Now();
        const std::size_t count = Spawner().enemies.size();
        // Ends on growth beyond the size at the call, so it measures from the moment of the call,
        // not from the batch before.
        EXPECT_TRUE(RunUntil([&] { return Spawner().enemies.size() > count; }));
        return Time::Now() - start;
    }
};

TEST_F(WavesTest, GroupsFollowTheCountdownBatchByBatchAndOnlyThenCanTheBattleBeWon) {
    // Three monsters a batch: group 1 gives two batches and group 3 one, 9 in all. Group 2 names
    // no enemy, so its count of 9 adds nothing.
    Tables::Current().enemy.Data[0].count = 3;
    SetWave({.area_cd = 3,
             .speed_rate = 0,
             .hp_rate = 1,
             .enemy_1 = 1,
             .enemy_3 = 1,
             .count_1 = 2,
             .count_2 = 9,
             .count_3 = 1,
             .cd_rate_1 = 2,
             .cd_rate_3 = 4});
    OpenGame();
    EXPECT_EQ(Hud().m_txtWave->GetText(), "wave 1/1");
    std::string countdown;
    for (int tick = 0; tick < 6; ++tick) {
        // The short first step samples between whole seconds: 2.75, 2.25, 1.75, 1.25, 0.75 and
        // 0.25 remain, each shown rounded up. That leaves 0.25 for the first wait below.
        Run(tick == 0 ? 0.25F : 0.5F);
        countdown += Spawner().countdownUI->timeText->GetText();
    }
    EXPECT_EQ(countdown, "332211");

    EXPECT_NEAR(WaitForBatch(), 0.25, 0.06);
    EXPECT_EQ(Spawner().enemies.size(), 3U);
    EXPECT_NEAR(WaitForBatch(), 2, 0.06);
    EXPECT_NEAR(WaitForBatch(), 2, 0.06);
    EXPECT_EQ(Spawner().enemies.size(), 9U);

    for (const auto& monster : Spawner().enemies) monster->OnDeath();
    // The last batch is still followed by its group's interval, cd_rate_3 = 4, even with every
    // monster dead. The win page therefore opens between 3.9 and 4.1 seconds.
    Run(3.9F);
    EXPECT_FALSE(IsOpen<View_SettlementWinPage>());
    Run(0.2F);
    EXPECT_TRUE(IsOpen<View_SettlementWinPage>());
}

TEST_F(WavesTest, MapWaveEnhancementsAndDifficultyScaleTheMonsters) {
    Tables& tables = Tables::Current();
    tables.enemy.Data[0] = {1, "Monster", tables.enemy.Data[0].model, 1, 10, 2, 1, 4, 3};
    tables.map.Data[0].hp_rate = 2;
    tables.map.Data[0].speed_rate = 0.5F;
    SetWave(
        {.area_cd = 1, .speed_rate = 5, .coin_rate = 1.5F, .hp_rate = 3, .enemy_1 = 1, .count_1 = 2, .cd_rate_1 = 2});
    GameData::SetEnhanceData({4, 0, 0, 3, 4});  // A quarter slower, and half as long again between batches.
    GameData::SetRemoteDifficulty(2);
    OpenGame();

    WaitForBatch();
    RoleEntity& monster = *Spawner().enemies.back();
    // 10 of its own, times 2 for the map and 3 for the wave; the remote difficulty of 2 leaves
    // health alone.
    EXPECT_EQ(monster.MaxHealth(), 60);
    // Own speed 2, wave 5, map 0.5, the slowing enhancement and the remote difficulty of 2
    // multiply to 8, the speed used for the distance below.
    EXPECT_FLOAT_EQ(monster.MoveSpeed(), 2 * 5 * 0.5F / 1.25F * 2);
    EXPECT_EQ(monster.Damage(), 3);
    const Vec3 start = monster.Position();
    // The difficulty also shortens the interval: 2 seconds, lengthened to 3 by the enhancement,
    // then halved to 1.5.
    EXPECT_NEAR(WaitForBatch(), 2 * 1.5 / 2, 0.04);
    EXPECT_NEAR(Distance(monster.Position(), start), 8 * 1.5, 0.5);
    monster.OnDeath();
    // The monster's 4 coins times the wave's coin_rate of 1.5 add 6 to the 15 already held.
    EXPECT_EQ(Hud().m_siliverCount, 15 + 6);
}

TEST_F(WavesTest, ABossIsAnnouncedAndTheLatestOneOwnsTheBar) {
    SetWave(
        {.area_cd = 1, .speed_rate = 0, .hp_rate = 100, .enemy_1 = SmallTables::Boss, .count_1 = 2, .cd_rate_1 = 1});
    OpenGame();
    WaitForBatch();
    EXPECT_TRUE(Hud().m_objBossTip->IsActive());
    // The announcement stops game time, so the next batch can come only after the scale has risen
    // again.
    EXPECT_EQ(Time::Scale(), 0);
    RoleEntity& first = *Spawner().enemies.back();
    first.TakeDamage(25, false);
    EXPECT_EQ(Hud().m_sliderBoss->Value(), 0.75F);

    WaitForBatch();
    // The first boss dies while the second holds the bar, which must stay visible and full; only
    // the death of the latest boss hides it.
    first.TakeDamage(999, false);
    EXPECT_TRUE(Hud().m_objBoss->IsActive());
    EXPECT_EQ(Hud().m_sliderBoss->Value(), 1);
    Spawner().enemies.back()->KilledByEnviroment();
    EXPECT_FALSE(Hud().m_objBoss->IsActive());
}

// The spawner reads only the monsters that it has heard fall, and reads them all after a spell of not listening.
TEST_F(WavesTest, TheListDropsTheFallenAtTheNextBatchAndNamesEveryOtherMonsterOnceInOrder) {
    OpenGame();
    std::vector<Ref<RoleEntity>> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(AddMonster(OnRoad(1)));
    crowd[1]->OnDeath();
    crowd[3]->Object().SetActive(false);  // As at the crystal, alive.
    // Adding a monster is what clears the list: the dead one and the inactive one both go, and the
    // newcomer joins at the end.
    crowd.push_back(AddMonster(OnRoad(1)));
    EXPECT_THAT(Spawner().enemies, ElementsAre(crowd[0], crowd[2], crowd[4], crowd[5], crowd[6]));

    Spawner().SetEnabled(false);
    // This death goes unheard while the spawner is disabled, yet the monster must be gone after
    // the next addition, along with crowd[0], whose death is heard.
    crowd[4]->KilledByEnviroment();
    Spawner().SetEnabled(true);
    crowd[0]->OnDeath();
    crowd.push_back(AddMonster(OnRoad(1)));
    EXPECT_THAT(Spawner().enemies, ElementsAre(crowd[2], crowd[5], crowd[6], crowd[7]));

    Run(3);  // The dead go back to their pool, which hands them out again.
    for (int i = 0; i < 4; ++i) AddMonster(OnRoad(1));
    std::vector<HandleId> listed;
    for (const auto& monster : Spawner().enemies) listed.push_back(monster.Id());
    // Four survivors and four newcomers. A reused monster whose old entry had stayed would appear
    // twice under one id, which the next check rules out.
    EXPECT_EQ(listed.size(), 8U);
    EXPECT_TRUE(std::ranges::all_of(listed, [&](HandleId id) { return std::ranges::count(listed, id) == 1; }));
}

TEST_F(WavesTest, MonstersTakeBothBranchesOfAFork) {
    UseMap(R"(theme Meadow
        ~~ #0 #0 #0 ~~
        S0 #0 T1 #0 C0
        ~~ #0 #0 #0 ~~)");
    OpenGame();
    for (int i = 0; i < 40; ++i) AddMonster(OnRoad(1), {.speed = 10});
    Run(2.5F);
    const auto isNorth = [](const auto& monster) { return monster->Position().z > OnRoad(1).z; };
    // Between 10 and 30 of the 40 must be north. The comparison is strict, so a monster level with
    // the start would not count as north.
    EXPECT_NEAR(std::ranges::count_if(Spawner().enemies, isNorth), 20, 10);
}

}  // namespace
