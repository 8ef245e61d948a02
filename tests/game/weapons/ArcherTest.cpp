#include <functional>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/weapons/heroes/WeaponBehavior_Archer.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

class ArcherTest : public WeaponTest<RoleType::Archer, WeaponBehavior_Archer> {
protected:
    struct Tally {
        int shots = 0;
        float hits = 0;  ///< By the damage taken.
    };

    /// Walks a monster from the middle of road `start` along each lane at each speed, until it `arrived`, while
    /// the hero shoots at it. Call it once.
    Tally ShootAtWalkers(int start, std::initializer_list<float> speeds, std::initializer_list<float> lanes,
                         const std::function<bool(const RoleEntity&)>& arrived) {
        hero->Animator()->Events.Add([this](std::string_view event) { tally.shots += event == "OnAttackCallback"; });
        for (const float speed : speeds) {
            for (const float lane : lanes) {
                RoleEntity& monster = AddMonster(OnRoad(start, 0, lane), {.speed = speed});
                EXPECT_TRUE(RunUntil([&] { return arrived(monster); }));
                monster.StopMoving();
                weapon->StopAllRoutines();
                Run(2);
                tally.hits += DamageOf(monster) / 100;
                monster.OnDeath();
                weapon->Initialise(*hero, &Stats());
            }
        }
        return tally;
    }

    Tally tally;
};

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

TEST_F(ArcherTest, AnArrowThatLandsWithoutTouchingItsLivingTargetSticksAndHurtsNothing) {
    Stats().bullet_speed = 20;
    Begin();
    RoleEntity& monster = Add(OnRoad(6));
    RunToShot();
    monster.baseHitCollider->SetEnabled(false);  // It lives on, but the arrow comes down through thin air.
    Run(3);
    ASSERT_EQ(Bullets().size(), 1U);
    const Vec3 stuck = Bullets().front()->Object().Position();
    EXPECT_TRUE(Near(stuck, OnRoad(6), 2.5F));
    Run(1);
    EXPECT_TRUE(SamePoint(Bullets().front()->Object().Position(), stuck));
    EXPECT_EQ(DamageOf(monster), 0);
}

// From a tile as low as the road, a near shot comes down several units a step: one step takes it from above a
// monster's head onto the ground at its feet.
TEST_F(ArcherTest, EveryArrowThatComesDownPastAWalkersWholeBodyHitsIt) {
    UseMap(R"(theme Meadow
        ~~ ~~ ~~ ~~ T1 ~~ ~~ ~~ ~~
        S1 #1 #1 #1 #1 #1 #1 #1 C1)");
    Stats().cd1 = 0.3F;
    Begin();

    // Up to the edge of the road on the tile's side.
    const Tally tally = ShootAtWalkers(3, {2, 3, 4, 6}, {2.5F, 3, 3.4F},
                                       [](const RoleEntity& monster) { return monster.Position().x > OnRoad(7).x; });
    EXPECT_GT(tally.shots, 80);
    EXPECT_EQ(tally.hits, static_cast<float>(tally.shots));
}

TEST_F(ArcherTest, ArrowsFindRunningMonstersUphillDownhillAndRoundBends) {
    UseMap(R"(theme Meadow
        S0 #0 >0 #1 #1
        ~~ ~~ T1 ~~ #1
        C0 #0 #0 >0 #1)");
    Stats().atk_cell = 4;
    Stats().cd1 = 0.5F;
    Begin();

    const Tally tally =
        ShootAtWalkers(1, {4, 8, 14, 20}, {-3, 0, 3}, [](const RoleEntity& monster) { return monster.RoadId == 10; });
    EXPECT_GT(tally.shots, 100);
    EXPECT_GE(tally.hits, 0.95F * static_cast<float>(tally.shots));
}

}  // namespace
