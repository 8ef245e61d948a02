/*
 * Times the attack loop from outside: the battle runs from hit to hit, and the clock, the damage
 * and the callbacks at each stop show how bursts, cooldown and promotion interact. The first
 * fixture has one hero, whose row is set through Stats() before Begin() and whose weapon is tuned
 * after it. The second fires a burst of five with eight heroes at two frame rates, under a
 * cooldown so long that no second burst can blur the count.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/core/Time.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/data/GameData.h"
#include "game/weapons/heroes/WeaponBehavior_Critical.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::DoubleNear;
using testing::ElementsAre;

namespace {

class AttackLoopTest : public WeaponTest<RoleType::Critical, WeaponBehavior_Critical> {
protected:
    /// The game time from each hit to the next.
    std::vector<double> Gaps(int count) {
        std::vector<double> gaps;
        // The first hit only starts the clock, so n gaps take n + 1 hits.
        for (RunToHit(); std::ssize(gaps) < count;) {
            const double start = Time::Now();
            RunToHit();
            gaps.push_back(Time::Now() - start);
        }
        return gaps;
    }
};

TEST_F(AttackLoopTest, ABurstIsPartOfItsCooldownAndMayUseItUp) {
    Stats().bullet_count = 2;
    Stats().cd1 = 4;
    Begin();
    weapon->ComboChance = 1;
    weapon->AttackTimesBonus = 1;
    Add(OnRoad(5));
    const auto interval = DoubleNear(0.5, 0.05);
    // A burst has three hits here and the cooldown of 4 runs from its start, so 4 - 2 x 0.5 = 3
    // remains until the next burst.
    EXPECT_THAT(Gaps(5), ElementsAre(interval, interval, DoubleNear(3, 0.45), interval, interval));

    weapon->CooldownMult = 0.2F;
    weapon->AttackIntervalMult = 2;
    // The cooldown is now 4 x 0.2 = 0.8, but the burst alone spends 2 x 1, so the next burst
    // follows after a plain interval of 1.
    EXPECT_THAT(Gaps(4), testing::Each(DoubleNear(1, 0.05)));
}

TEST_F(AttackLoopTest, ABurstMovesOnWhenItsTargetDiesEvenIfThatIsReborn) {
    Stats().bullet_count = 2;
    Stats().shoot_interval = 2;
    Begin();
    RoleEntity& first = Add(OnRoad(5), {.health = 100});
    Add(OnRoad(4));
    RunToHit();
    Run(0.6F);
    // The pool hands out the dead monster's object again, so a burst that knew its target by
    // address alone would hit the newcomer. The wait of 0.6 allows for that and still ends before
    // the second shot, which is due after 2.
    ASSERT_EQ(&AddMonster(OnRoad(1)), &first);
    EXPECT_THAT(Outcome(), ElementsAre(0, 100));
}

TEST_F(AttackLoopTest, AHeroCarriedAwayFromTheRoadNeitherSwingsNorSoundsForTheRestOfItsBurst) {
    UseMap(R"(theme Meadow
        ~~ T1 ~~ ~~ ~~ ~~ T1
        S0 #0 C0 ~~ ~~ ~~ ~~)");
    Stats().bullet_count = 3;
    Begin();
    Add(OnRoad(2));
    int swings = 0;
    int sounds = 0;
    hero->Animator()->Events.Add(Callback<std::string_view>(&*hero, [&](std::string_view event) {
        if (event == "OnAttackCallback") ++swings;
    }));
    hero->CueSoundAttack->Completed.Add(Callback<>(&*hero, [&] { ++sounds; }));
    RunToHit();
    ASSERT_EQ(swings, 1);
    ASSERT_EQ(sounds, 1);

    Drag(Tile(0).Object(), Tile(1).Object());
    ASSERT_TRUE(Tile(0).AttackRangePreviewer->RoadEntities().empty());
    Run(2);
    EXPECT_EQ(swings, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_THAT(Damages(), ElementsAre(100));
}

TEST_F(AttackLoopTest, APromotionKeepsBulletsAndSkillsButReloadsTheCriticalPair) {
    Stats().critical_dmg_rate = 7;
    // So slow a bullet is still in flight while the hero is promoted, which the 0 damage below
    // confirms.
    Stats().bullet_speed = 8;
    Stats().cd2 = 3600;
    Begin({"攻击", "暴击率"});
    weapon->CriticalRate = 1;
    Add(OnRoad(7));
    RunToShot();
    Promote(Tile(0));
    ASSERT_THAT(Damages(), ElementsAre(0));
    EXPECT_EQ(weapon->CriticalRate, 0);
    EXPECT_EQ(weapon->CriticalDamageRate, 7);
    // The old bullet brings 1.6 x 100 and each unit now on the tile one shot of 1.6 x 120. A
    // critical rate kept from before would multiply by 7.
    EXPECT_THAT(Outcome(), ElementsAre(1.6 * (100 + 120 * Tile(0).RoleEntites().size())));
}

TEST_F(AttackLoopTest, AtTheNextLevelTheCardStillMultipliesTheAttack) {
    Stats().atk1 = 10;
    Stats().atk2 = 15;
    Begin();
    GameData::SetAttributeData({{Stats().id, {.lv = 2, .atk1 = 12}}});
    Promote(Tile(0));
    ASSERT_EQ(hero->Level, 2);
    // The card counts as the ratio 15 / 10, so an attack of 12 at level 2 becomes 12 x 1.5 = 18.
    EXPECT_FLOAT_EQ(weapon->Atk(), 18);
}

/// A hero, and how many frames a second the battle has at which speed.
using Pace = std::tuple<RoleType, std::pair<int, int>>;

class NoShotIsLostTest : public BattleTest, public testing::WithParamInterface<Pace> {};

TEST_P(NoShotIsLostTest, EveryShotOfABurstLands) {
    const auto [hero, pace] = GetParam();
    Row(hero).bullet_count = 5;
    Row(hero).cd1 = 3600;
    Row(hero).atk_cell = 3;
    OpenGame();
    PlaceHero(hero);
    frameSeconds = 1 / static_cast<float>(pace.first);
    // At 30 frames and speed 2 a frame covers about 0.067 s of battle, nearly ten times as much as
    // at 144 frames and speed 1.
    GameSpeed::Choose(static_cast<float>(pace.second));
    const RoleEntity& monster = AddMonster(OnRoad(hero == RoleType::Throw ? 3 : hero == RoleType::Fire ? 5 : 4));
    Run(7);
    EXPECT_EQ(DamageOf(monster), hero == RoleType::Fire ? 60 : 5 * 60);
}

INSTANTIATE_TEST_SUITE_P(Heroes, NoShotIsLostTest,
                         testing::Combine(testing::Values(RoleType::Archer, RoleType::Explosive, RoleType::RollBall,
                                                          RoleType::Throw, RoleType::Ice, RoleType::Fire,
                                                          RoleType::Critical, RoleType::Chain),
                                          testing::Values(std::pair(144, 1), std::pair(30, 2))),
                         [](const testing::TestParamInfo<Pace>& test) {
                             // The name holds the frames but not the speed, so two paces with
                             // equal frames would collide: GoogleTest demands unique names.
                             return Fmt("{}At{}Frames", EnumName(std::get<0>(test.param)),
                                        std::get<1>(test.param).first);
                         });

}  // namespace
