/*
 * Checks how monsters take damage, die, get thrown and carry effects. The fixture opens a battle,
 * and the tests put monsters on chosen road cells, apply effects through Afflict and read the
 * outcome from health, silver or measured speed. Effects are set up by editing the buff assets
 * that the battle itself uses, so a change to an asset can reach a monster already afflicted.
 * Measuring a speed takes battle time, which counts towards the running effects.
 */
#include "game/weapons/buffs/BuffBehaviour.h"
#include "game/weapons/buffs/BuffDataManager.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

class MonsterTest : public BattleTest {
protected:
    MonsterTest() { OpenGame(); }

    // A battle starts with 15 silver, so what is above that was paid for kills.
    static float Earned() { return Hud().m_siliverCount - 15; }
    static BuffData& Asset(BuffType type) { return *BuffDataManager::Instance().GetBuffData(type); }
    static void Afflict(RoleEntity& monster, BuffType type) {
        monster.ApplyBuff({}, {BuffDataManager::Instance().GetBuffData(type)});
    }
    // Edits the shared asset before applying it, so the values stay in the asset for later uses of
    // the same type.
    static void Afflict(RoleEntity& monster, BuffType type, float seconds, float slowRatio = 1) {
        Asset(type).SetTimed(seconds);
        Asset(type).slowDownRatio = slowRatio;
        Afflict(monster, type);
    }

    /// Along the road, in the next fifth of a second.
    float SpeedOf(const RoleEntity& monster) {
        // Moves the battle on by 0.2 seconds, so add that to the timings in a test. Movement off
        // the x axis is not seen, so the monster must be on a stretch that runs along x.
        const float start = monster.Position().x;
        Run(0.2F);
        return (monster.Position().x - start) / 0.2F;
    }

    static bool IsUpright(const RoleEntity& monster) { return Near(monster.Object().Rotation() * Axis::Up, Axis::Up); }
};

TEST_F(MonsterTest, ItDiesAndPaysOnce) {
    RoleEntity& monster = AddMonster(OnRoad(3), {.health = 10, .silver = 2.5F});
    // Negative damage must not heal: 10 less 9.5 leaves the 0.5 checked below.
    monster.TakeDamage(-5, false);
    monster.TakeDamage(9.5F, true);
    EXPECT_EQ(monster.CurrentHealth(), 0.5F);
    // Seven points against a health of 0.5 end at exactly 0. The three calls that follow find it
    // dead already and must not pay the 2.5 again.
    monster.TakeBuffDamage(7);
    EXPECT_EQ(monster.CurrentHealth(), 0);
    monster.TakeDamage(1, false);
    monster.OnDeath();
    monster.KilledByEnviroment();
    Run(0.55F);
    EXPECT_FALSE(monster.Object().IsActive());
    EXPECT_EQ(Earned(), 2.5F);
}

TEST_F(MonsterTest, HoweverALifeEndsTheNextOneStartsAfresh) {
    // Throws the monster up and waits a moment, so that it is off the ground when the ending
    // comes.
    const auto tumble = [this](RoleEntity& monster) {
        monster.Knockback(Axis::Right * 0.1F, 1, 1, 50);
        Run(0.1F);
    };
    const std::vector<std::pair<const char*, std::function<void(RoleEntity&)>>> endings{
        {"killed", [](RoleEntity& monster) { monster.OnDeath(); }},
        {"switched off", [](RoleEntity& monster) { monster.Object().SetActive(false); }},
        {"killed in the air", [&](RoleEntity& monster) { tumble(monster), monster.OnDeath(); }},
        {"switched off in the air", [&](RoleEntity& monster) { tumble(monster), monster.Object().SetActive(false); }},
        {"fallen", [](RoleEntity& monster) { monster.Knockback(Axis::Forward * 3.0F, 1, 1, 50); }}};

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Five units along, it lies across the border of cells 3 and 4. Both list it after the
        // physics step, and both must let it go when its life ends.
        RoleEntity& monster = AddMonster(OnRoad(3, 5), {.speed = 5});
        Afflict(monster, BuffType::Frost, 99, 0.5F);
        Afflict(monster, BuffType::Stun, 99);
        StepPhysics();
        ASSERT_EQ(Road(3).RoleEntities().size() + Road(4).RoleEntities().size(), 2U);
        end(monster);
        ASSERT_TRUE(RunUntil([&] { return !monster.Object().IsActive(); }, 5));
        EXPECT_TRUE(Road(3).RoleEntities().empty() && Road(4).RoleEntities().empty());

        // The new monster must be the very same object, taken up again. Otherwise the checks below
        // would say nothing about leftovers from the last life.
        ASSERT_EQ(&AddMonster(OnRoad(1), {.speed = 10}), &monster);
        EXPECT_TRUE(IsUpright(monster));
        EXPECT_NEAR(SpeedOf(monster), 10, 0.1F);
        // The speed measurement above let it walk 0.2 seconds at 10, which is two units.
        EXPECT_TRUE(Near(monster.Position(), OnRoad(1, 2), 0.3F));
        EXPECT_EQ(monster.RoadId, 1);
        EXPECT_FALSE(monster.Object().Get<BuffBehaviour>());
        // A throw that the last life left unfinished does not turn this one into a mere push.
        monster.Knockback(Axis::Right * 0.1F, 1, 1, 10);
        EXPECT_TRUE(monster.HasBuff(BuffType::Knockback));
        // Frees the object, so that the next round can get it back.
        monster.Object().SetActive(false);
    }
}

TEST_F(MonsterTest, AKnockBackThrowsItByForceTimesSpeedAndThenItWalksOn) {
    for (const bool isBoss : {false, true}) {
        RoleEntity& monster = AddMonster(OnRoad(5), {.speed = 10, .isBoss = isBoss});
        monster.Knockback(Axis::Right * -0.6F, 1, 1, 10);
        EXPECT_TRUE(monster.HasBuff(BuffType::Knockback));
        ASSERT_TRUE(RunUntil([&] { return !monster.HasBuff(BuffType::Knockback); }, 0.4F));
        // A force of -0.6 times 10 throws it about six units back down the road. A boss is thrown
        // just as far.
        EXPECT_TRUE(Near(monster.Position(), OnRoad(5, -6), 1));
        EXPECT_NEAR(SpeedOf(monster), 10, 0.5F);
        EXPECT_TRUE(IsUpright(monster));
    }
}

TEST_F(MonsterTest, ThrownOffTheRoadItFallsToItsDeathAndPaysButABossStays) {
    RoleEntity& monster = AddMonster(OnRoad(3), {.speed = 5, .silver = 4});
    RoleEntity& boss = AddMonster(OnRoad(3), {.speed = 5, .silver = 100, .isBoss = true});
    // Sideways across the road, far enough to miss the ground beside it.
    for (RoleEntity* each : {&monster, &boss}) each->Knockback(Axis::Forward * 3.0F, 1, 1, 10);
    ASSERT_TRUE(RunUntil([&] { return monster.IsDead(); }, 3));
    EXPECT_LT(monster.Position().y, OnRoad(3).y);
    Run(1);
    // Just the monster's 4: had the boss died as well, its 100 would be in the sum.
    EXPECT_EQ(Earned(), 4);
    EXPECT_LT(std::abs(boss.Position().z - OnRoad(3).z), 5);
    EXPECT_GT(SpeedOf(boss), 4);
}

TEST_F(MonsterTest, ABranchOfAForkCatchesItAsAnyRoadDoes) {
    UseMap(R"(theme Meadow
        ~~ #0 #0 #0 #0 #0 ~~
        S0 #0 ~~ T1 ~~ #0 C0
        ~~ #0 #0 #0 #0 #0 ~~)");
    // The fixture has already opened a battle on the usual map, so the new one needs another
    // opening.
    OpenGame();
    RoleEntity& monster = AddMonster(OnRoad(1), {.speed = 10});
    // Waits until it is on a branch, so that the throw has to land on a cell of the fork.
    ASSERT_TRUE(RunUntil([&] { return monster.RoadId == 6; }));
    monster.Knockback(Axis::Right * -0.3F, 1, 1, 10);
    Run(0.5F);
    EXPECT_NEAR(SpeedOf(monster), 10, 0.5F);
}

TEST_F(MonsterTest, AHoldOutlastsAKnockBack) {
    RoleEntity& monster = AddMonster(OnRoad(5), {.speed = 5});
    Afflict(monster, BuffType::Stun, 1);
    monster.Knockback(Axis::Right * -0.3F, 1, 1, 10);
    // The stun lasts one second. The first measurement covers 0.5 to 0.7 seconds, when the throw
    // is over but the stun is not, and the second starts at 1.1.
    Run(0.5F);
    EXPECT_EQ(SpeedOf(monster), 0);
    Run(0.4F);
    EXPECT_NEAR(SpeedOf(monster), 5, 0.1F);
}

TEST_F(MonsterTest, TheSlowestFrostCountsAndEachRunsItsOwnTime) {
    RoleEntity& monster = AddMonster(OnRoad(1), {.speed = 10});
    Afflict(monster, BuffType::Frost, 1, 0.5F);
    Afflict(monster, BuffType::Frost_Big, 2, 0.8F);
    // The strongest slow counts alone: 10 * 0.5 = 5, where both multiplied would give 4. From 1.1
    // seconds on the weaker one is left, giving 8, and after 2.1 seconds none is.
    EXPECT_NEAR(SpeedOf(monster), 5, 0.1F);
    Run(0.9F);
    EXPECT_NEAR(SpeedOf(monster), 8, 0.1F);
    Run(0.8F);
    EXPECT_NEAR(SpeedOf(monster), 10, 0.1F);
}

TEST_F(MonsterTest, ABossFeelsLessOfASlowAndHalfOfAHold) {
    RoleEntity& boss = AddMonster(OnRoad(1), {.speed = 10, .isBoss = true});
    Afflict(boss, BuffType::Stun, 1.2F);
    Afflict(boss, BuffType::Frost, 2, 0.5F);
    Afflict(boss, BuffType::Frost_Big, 9, 0.6F);
    // Half of the 1.2 second stun is 0.6. The boss still stands from 0.35 to 0.55 seconds and
    // walks from 0.65 on.
    Run(0.35F);
    EXPECT_EQ(SpeedOf(boss), 0);
    Run(0.1F);
    // The slows are weakened for a boss: 0.5 leaves it 8.5 of its speed 10, and 0.6 leaves it 9.6.
    EXPECT_NEAR(SpeedOf(boss), 8.5F, 0.1F);
    Run(0.3F);
    // By 1.15 seconds the two-second frost has run out, so its time is halved too, and the longer
    // one is left.
    EXPECT_NEAR(SpeedOf(boss), 9.6F, 0.1F);
}

TEST_F(MonsterTest, ABurnTicksRoundedDamageThatItReadsLiveFromTheSharedAsset) {
    BuffData& burn = Asset(BuffType::Burn);
    burn.damagePerTime = 2.5F;
    burn.damageTimes = 4;
    burn.damgeInterval = 0.5F;
    RoleEntity& boss = AddMonster(OnRoad(1), {.isBoss = true});
    Afflict(boss, BuffType::Burn);
    Run(1.2F);
    // Two ticks fall within 1.2 seconds, and 2.5 rounds to the even 2 in each.
    EXPECT_EQ(DamageOf(boss), 2 + 2);
    burn.damagePerTime = 3.5F;
    Run(3);
    // The asset changed while the burn was running, so the last two of the four ticks take 3.5
    // rounded to 4. After the fourth the burn is gone.
    EXPECT_EQ(DamageOf(boss), 2 + 2 + 4 + 4);
    EXPECT_FALSE(boss.HasBuff(BuffType::Burn));
}

TEST_F(MonsterTest, AnEffectTakesHoldByItsChance) {
    Asset(BuffType::Freeze).SetTimed(1, 0.3F);
    int frozen = 0;
    for (int i = 0; i < 200; ++i) {
        RoleEntity& monster = AddMonster(OnRoad(1));
        Afflict(monster, BuffType::Freeze);
        frozen += monster.HasBuff(BuffType::Freeze) ? 1 : 0;
    }
    // A chance of 0.3 over 200 tries gives 60 on average, with a standard deviation of about 6.5.
    // The margin of 20 is about three of those.
    EXPECT_NEAR(frozen, 60, 20);
}

}  // namespace
