/*
 * Tells the ice attack's two forms apart by damage and by what the monsters do afterwards: a burst
 * among several, and a shard that seeks out a target. Slowing and freezing are measured by buffs
 * or by the distance walked, since damage alone would not show them.
 */
#include "game/weapons/buffs/BuffDataManager.h"
#include "game/weapons/heroes/WeaponBehavior_Ice.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

using IceTest = WeaponTest<RoleType::Ice, WeaponBehavior_Ice>;

TEST_F(IceTest, ABurstChillsAllInsideWithoutASlamAndItsRingOnlyHurts) {
    Begin({"重击", "扩散"});
    const float edge = BlastRadius();
    AddBehind(5, {0, edge - 0.2F, edge + 0.2F, edge + 0.5F, edge + 1.3F, edge + 1.7F});
    RunToHit();
    EXPECT_THAT(Damages(), ElementsAre(100, 100, 30, 30, 30, 0));
    // Frost lasts 2, so the checks at 1.9 and 2.1 bracket its end.
    Run(1.9F);
    EXPECT_TRUE(monsters[1]->HasBuff(BuffType::Frost));
    EXPECT_FALSE(monsters[2]->HasBuff(BuffType::Frost));
    Run(0.2F);
    EXPECT_FALSE(monsters[1]->HasBuff(BuffType::Frost));
}

TEST_F(IceTest, AShardFollowsALoneRunnerAndSlamsItWithTheLongFrost) {
    Begin({"重击", "重击减速"});
    const RoleEntity& runner = Add(OnRoad(3), {.speed = 12});
    RunToHit();
    EXPECT_THAT(Damages(), ElementsAre(150));
    // The slam slows with a buff of another type than Frost, hence the check by distance below.
    EXPECT_FALSE(runner.HasBuff(BuffType::Frost));
    const float start = runner.Position().x;
    Run(4);
    // The runner covers 3 s at half speed, 3 x 6, and the fourth second at its full 12, which
    // makes 30.
    EXPECT_NEAR(runner.Position().x - start, 3 * 6 + 12, 0.5F);
}

TEST_F(IceTest, AScatterSendsAShardToEachTargetThatThereIs) {
    Begin({"散射", "散射数量"});
    AddBehind(7, {0, 30});
    EXPECT_THAT(Outcome(), ElementsAre(80, 80));
}

TEST_F(IceTest, AThawDealsTheAttackThatTheHeroHadWhenItLearnedTo) {
    Begin();
    weapon->Enablefreeze(1, 0.5F);
    // The order of the two cards matters: the thaw takes its attack when it is learned, before the
    // second card raises it.
    Learn("冻结伤害");
    Learn("攻击大");
    const RoleEntity& monster = Add(OnRoad(5), {.speed = 3});
    RunToHit();
    const Vec3 frozenAt = monster.Position();
    // The freeze of 0.5 is still on at 0.45, and the thaw hits between this check and the one at
    // 0.55.
    Run(0.45F);
    EXPECT_TRUE(Near(monster.Position(), frozenAt));
    EXPECT_THAT(Damages(), ElementsAre(200));
    Run(0.1F);
    EXPECT_THAT(Damages(), ElementsAre(200 + 200));
}

TEST_F(IceTest, EveryUnitOfTheTileLengthensTheSharedFreeze) {
    Begin({"冻结"});
    Promote(Tile(0));
    const auto longer = AbilityManager::Instance().CreateAbility("AbilityData_Ice_冻结时间");
    // Each of the two units adds the extension, and both act on the one entry that BuffDataManager
    // holds for Freeze.
    for (const auto& unit : Tile(0).RoleEntites()) unit->AbilityManager()->AddAbility(longer, false);
    ASSERT_EQ(Tile(0).RoleEntites().size(), 2U);
    EXPECT_EQ(BuffDataManager::Instance().GetBuffData(BuffType::Freeze)->duration, 1.5F);
    EXPECT_EQ(weapon->Buffs.size(), 2U);
}

}  // namespace
