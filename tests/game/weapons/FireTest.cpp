/*
 * Counts pulses through damage: with the attack set in the fixture a pulse deals 10 and a full
 * attack has six, so 60 means that a monster was in the flames throughout. Other totals show who
 * was passed over, left early or took extra.
 */
#include "game/weapons/heroes/WeaponBehavior_Fire.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

/// The tile looks along ids 3 to 5, which run away from it, and sideways at id 1. A pulse deals 10.
class FireTest : public WeaponTest<RoleType::Fire, WeaponBehavior_Fire> {
protected:
    FireTest() {
        UseMap(R"(theme Meadow
            ~~ S0 #0 ~~ ~~ ~~
            ~~ T1 #0 #0 #0 C0)");
        Stats().atk1 = 55;
    }
};

TEST_F(FireTest, SixPulsesScorchTheSixForemostInOneLineAndTheSlamTheVeryFirst) {
    Begin({"重击", "重击数量"});
    AddBehind(4, {0, 1, 2, 3, 4, 9, 10});
    Add(OnRoad(1));
    Add(OnRoad(5, 2));
    // The slam adds 12 to the two foremost. The monster at 10 is the seventh in line and gets
    // nothing.
    EXPECT_THAT(Outcome(), ElementsAre(72, 72, 60, 60, 60, 60, 0, 0, 0));
}

TEST_F(FireTest, AnInfernoReachesFurtherAndMoreAndItsMarkIsTooShortForABoss) {
    Begin({"爆炎", "爆炎额外伤害"});
    Add(OnRoad(5), {.isBoss = true});
    AddBehind(4, {0, 1, 2, 3, 4, 9, 10, 11, 12});
    // The first pulse deals 10 and leaves the mark, which raises the other five to 18. The boss
    // stays at 6 x 10.
    const double marked = 10 + 5 * 18;
    EXPECT_THAT(Outcome(), ElementsAre(60, marked, marked, marked, marked, marked, marked, marked, marked, 0));
}

TEST_F(FireTest, OnlyTheLastPulseSetsAlight) {
    Begin({"灼烧", "灼烧伤害"});
    const RoleEntity& stays = Add(OnRoad(3));
    const RoleEntity& leaves = Add(OnRoad(4));
    for (int pulse = 1; pulse <= 5; ++pulse) RunToHit();
    EXPECT_FALSE(stays.HasBuff(BuffType::Burn));
    leaves.Object().SetPosition(OnRoad(1));
    // The one that stays takes six pulses and three burns of 4. The other is gone before the sixth
    // pulse and so does not burn.
    EXPECT_THAT(Outcome(), ElementsAre(60 + 3 * 4, 50));
}

TEST_F(FireTest, AnExplosionAlsoReachesMonstersOutsideTheLine) {
    Begin();
    weapon->EnableExplosion(1, 0.3F, 11);
    Add(OnRoad(3));
    Add(OnRoad(2));
    Add(OnRoad(5, 2));
    // The explosion adds 0.3 x 10 to each pulse, and id 2 takes that part alone.
    EXPECT_THAT(Outcome(), ElementsAre(6 * 13, 6 * 3, 0));
}

}  // namespace
