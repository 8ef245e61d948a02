/*
 * Lays monsters out around the point of impact, just inside or outside the radii in question, and
 * reads who was hurt. Distances are built on BlastRadius() where the plain blast matters, so the
 * tests follow a change of that radius.
 */
#include "game/weapons/AreaHits.h"
#include "game/weapons/heroes/WeaponBehavior_Explosive.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

using ExplosiveTest = WeaponTest<RoleType::Explosive, WeaponBehavior_Explosive>;

TEST_F(ExplosiveTest, ABlastHurtsTheTenNearestAndSlamsTheNearestOfThose) {
    Begin({"重击", "重击数量"});
    // Added from the farthest to the nearest, so that the order of adding cannot pass for the
    // order of distance. The first two are the eleventh and twelfth by distance and get nothing;
    // the last two take 100 + 120.
    for (int i = 11; i >= 0; --i) Add(OnRoad(5, -BlastRadius() * static_cast<float>(i) / 13));
    EXPECT_THAT(Outcome(), ElementsAre(0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 220, 220));
}

TEST_F(ExplosiveTest, TheRingBeginsWhereTheBlastEndsAndHurtsItsTwoNearest) {
    Begin({"扩散"});
    const float edge = BlastRadius();
    AddBehind(5, {0, edge - 0.2F, edge + 1.5F, edge + 1, edge + 0.2F});
    EXPECT_THAT(Outcome(), ElementsAre(100, 100, 0, 30, 30));
}

TEST_F(ExplosiveTest, AWiderRingHoldsMoreButEndsAtItsOwnEdge) {
    Begin({"扩散", "扩散范围", "扩散伤害"});
    const float edge = BlastRadius();
    AddBehind(5, {0, edge + 1, edge + 2, edge + 3.8F, edge + 4.2F});
    EXPECT_THAT(Outcome(), ElementsAre(100, 60, 60, 60, 0));
}

TEST_F(ExplosiveTest, AMonsterExactlyOnABorderBelongsToTheRingOutsideIt) {
    OpenGame();
    const Vec3 centre = Add(OnRoad(5)).Position() + Axis::Right * 4.0F;
    // The distance is exactly 4: the inner disc leaves its border out and the ring takes it in, so
    // a monster there is hurt by one of them and not by both.
    EXPECT_TRUE(AreaHits::Within(centre, 4).empty());
    EXPECT_EQ(AreaHits::InRing(centre, 4, 6), monsters);
}

TEST_F(ExplosiveTest, ABoulderGainsByTheMonstersInItsOwnRadius) {
    Begin();
    weapon->EnableProBullet(1, 9);
    weapon->AddProBulletDamage(0.6F);
    weapon->AddProBulletHitNumDamageMult(0.1F);
    weapon->AddProBulletHitNumDamageMult(0.1F);
    // The radius in force is 9, so 8.8 is in and 9.2 is out.
    AddBehind(5, {0, 1, 8.8F, 9.2F});
    EXPECT_THAT(Outcome(), ElementsAre(190, 190, 190, 0));
}

TEST_F(ExplosiveTest, AStunAddsDamageButNeverReachesTheRing) {
    Begin({"扩散", "晕眩额外伤害"});
    weapon->EnableStun(1, 0.5F);
    // The card stretches the stun of 0.5 to about 1: it still holds after 0.9 and is over after
    // 1.1.
    Learn("晕眩时长");
    AddBehind(5, {0, BlastRadius() + 1});
    RunToHit();
    EXPECT_THAT(Damages(), ElementsAre(170, 30));
    Run(0.9F);
    EXPECT_TRUE(monsters[0]->HasBuff(BuffType::Stun));
    EXPECT_FALSE(monsters[1]->HasBuff(BuffType::Stun));
    Run(0.2F);
    EXPECT_FALSE(monsters[0]->HasBuff(BuffType::Stun));
}

TEST_F(ExplosiveTest, AShellLandsWhereItsTargetStood) {
    Begin();
    AddBehind(6, {0, 20});
    RunToShot();
    monsters[0]->Object().SetPosition(OnRoad(8));
    // The second monster now stands where the first was when the shell left, and takes the hit in
    // its place.
    monsters[1]->Object().SetPosition(OnRoad(6));
    EXPECT_THAT(Outcome(), ElementsAre(0, 100));
}

}  // namespace
