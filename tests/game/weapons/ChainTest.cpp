/*
 * Places monsters at chosen distances behind one another and reads from the damage of each how a
 * bolt travelled.
 */
#include "game/weapons/heroes/WeaponBehavior_Chain.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

using ChainTest = WeaponTest<RoleType::Chain, WeaponBehavior_Chain>;

TEST_F(ChainTest, ABoltLeapsToTheNearestFreshMonsterAndEndsWithItsThirdHit) {
    Begin();
    AddBehind(5, {0, 7, 14, 21});
    EXPECT_THAT(Outcome(), ElementsAre(100, 100, 100, 0));
}

TEST_F(ChainTest, WithOneNeighbourItComesBackAndThunderStrikesTheFirstTarget) {
    Begin({"落雷"});
    AddBehind(5, {0, 7, 30});
    // The first takes the bolt, its return and the thunder, 100 each. The third, 23 behind the
    // second, is out of the bolt's reach.
    EXPECT_THAT(Outcome(), ElementsAre(100 + 100 + 100, 100, 0));
}

TEST_F(ChainTest, InATightCrowdItStillMakesAllItsHits) {
    Begin();
    AddBehind(5, {0, 0.1F, 0.2F});
    EXPECT_THAT(Outcome(), ElementsAre(100, 100, 100));
}

TEST_F(ChainTest, EachBoltOfAForkHasItsOwnMonster) {
    Stats().atk_cell = 3;
    Begin({"弹射"});
    for (const int id : {3, 5, 7}) Add(OnRoad(id));
    // Two bolts of 80 go to two different monsters.
    EXPECT_THAT(Outcome(), ElementsAre(0, 80, 80));
}

}  // namespace
