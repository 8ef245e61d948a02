#include "engine/animation/Animator.h"
#include "game/weapons/heroes/WeaponBehavior_Archer.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

using ArcherTest = WeaponTest<RoleType::Archer, WeaponBehavior_Archer>;

TEST_F(ArcherTest, AScatterSendsOneArrowToEachOfTheForemost) {
    Stats().atk_cell = 3;
    Begin({"散射", "散射数量"});
    for (const int id : {3, 4, 6, 7}) Add(OnRoad(id));
    EXPECT_THAT(Outcome(), ElementsAre(0, 80, 80, 80));
}

TEST_F(ArcherTest, AScatterHasNoSecondArrowForALoneMonster) {
    Begin({"散射", "散射数量大"});
    Add(OnRoad(5));
    EXPECT_THAT(Outcome(), ElementsAre(80));
}

TEST_F(ArcherTest, ALongShotGainsByWholeTensOfDistance) {
    Stats().atk_cell = 3;
    Begin({"远射", "远射额外伤害"});
    const RoleEntity& monster = Add(OnRoad(7, 4));
    ASSERT_NEAR(Distance(monster.Position(), hero->Position()), 26.5F, 1);
    EXPECT_THAT(Outcome(), ElementsAre(100 + 2 * 50));
}

TEST_F(ArcherTest, OnlyAnArrowThatFindsTheLastOnesMarkDealsDouble) {
    Stats().bullet_count = 3;
    Stats().shoot_interval = 0.35F;
    Begin({"连击额外伤害"});
    Add(OnRoad(5));
    RunToShot();
    weapon->AttackIntervalMult = 1.8F;  // From the second wait on, so the third arrow comes too late.
    EXPECT_THAT(Outcome(), ElementsAre(100 + 200 + 100));
}

TEST_F(ArcherTest, AnExplosionHurtsAllAroundAndTheStruckMonsterAgain) {
    Begin();
    weapon->EnableExplosion(1, 0.8F, 7);
    AddBehind(5, {0, 6, 14});
    EXPECT_THAT(Outcome(), ElementsAre(180, 80, 0));
}

TEST_F(ArcherTest, AnArrowWhoseTargetDiesSticksWhereThatStoodUntilItsTimeIsUp) {
    Stats().bullet_speed = 20;
    Begin();
    RoleEntity& monster = Add(OnRoad(6));
    RunToShot();
    monster.OnDeath();
    Run(5.9F);
    ASSERT_EQ(Bullets().size(), 1U);
    EXPECT_TRUE(Near(Bullets().front()->Object().Position(), OnRoad(6), 2.5F));
    Run(0.2F);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(ArcherTest, ArrowsFindRunningMonstersUphillDownhillAndRoundBends) {
    UseMap(R"(theme Meadow
        S0 #0 >0 #1 #1
        ~~ ~~ T1 ~~ #1
        C0 #0 #0 >0 #1)");
    Stats().atk_cell = 4;
    Stats().cd1 = 0.5F;
    Begin();

    int shots = 0;
    hero->Animator()->Events.Add([&](std::string_view event) { shots += event == "OnAttackCallback" ? 1 : 0; });
    float damage = 0;
    for (const float speed : {4.0F, 8.0F, 14.0F, 20.0F}) {
        for (const float lane : {-3.0F, 0.0F, 3.0F}) {
            RoleEntity& monster = AddMonster(OnRoad(1, 0, lane), {.speed = speed});
            ASSERT_TRUE(RunUntil([&] { return monster.RoadId == 10; }));
            monster.StopMoving();
            weapon->StopAllRoutines();
            Run(2);
            damage += DamageOf(monster);
            monster.OnDeath();
            weapon->Initialise(*hero, &Stats());
        }
    }
    EXPECT_GT(shots, 100);
    EXPECT_GE(damage / 100, 0.95F * static_cast<float>(shots));
}

}  // namespace
