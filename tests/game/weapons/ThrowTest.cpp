/*
 * Follows bombs and what they leave behind, shrapnel and burning ground, by stopping the battle
 * between ticks. Damages() reads the state at such a stop, while Outcome() lets the rest play out
 * first. Several tests move, disable or recycle monsters between two ticks to see whom the next
 * tick still counts.
 */
#include "engine/physics/Collider.h"
#include "game/weapons/FlamePathBehavior.h"
#include "game/weapons/heroes/WeaponBehavior_Throw.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

/// The tile covers ids 1 to 3 and 7 to 9.
class ThrowTest : public WeaponTest<RoleType::Throw, WeaponBehavior_Throw> {
protected:
    ThrowTest() { Stats().atk_cell = 4; }
};

TEST_F(ThrowTest, EachBombOfABurstHasItsOwnMonsterAndTheRestGoToTheForemost) {
    Stats().bullet_count = 4;
    Begin();
    for (const int id : {1, 3, 5, 7}) Add(OnRoad(id));
    // Id 5 is not covered, so three monsters share four bombs and the spare one goes to id 7, the
    // farthest along.
    EXPECT_THAT(Outcome(), ElementsAre(100, 100, 0, 200));
}

TEST_F(ThrowTest, TheSlamGoesToTheHealthiest) {
    Begin({"重击"});
    for (const float health : {500.0F, 800.0F, 200.0F}) Add(OnRoad(3), {.health = health});
    EXPECT_THAT(Outcome(), ElementsAre(100, 220, 100));
}

TEST_F(ThrowTest, ShrapnelHitsEachMonsterOnceATickAndHarderTheSecondTime) {
    Begin({"弹片", "弹片集中"});
    AddBehind(3, {0, 1});
    RunToHit();
    Run(0.35F);
    EXPECT_THAT(Damages(), ElementsAre(115, 115));
    // The first tick deals 15 and the second three times as much, 45.
    EXPECT_THAT(Outcome(), ElementsAre(115 + 45, 115 + 45));
}

TEST_F(ThrowTest, ShrapnelEndsAtATickThatFindsNobody) {
    Begin({"弹片"});
    const RoleEntity& monster = Add(OnRoad(3));
    RunToHit();
    Run(0.35F);
    monster.Object().SetPosition(OnRoad(5));
    Run(0.35F);
    // Back in place for a third tick, the monster takes nothing more, because the empty second
    // tick ended the shrapnel.
    monster.Object().SetPosition(OnRoad(3));
    EXPECT_THAT(Outcome(), ElementsAre(115));
}

TEST_F(ThrowTest, BurningGroundTicksOnThoseInItButNotOnTheirNextLives) {
    Begin();
    weapon->EnableBurn(1, 1, 3, 0.5F);
    AddBehind(3, {0, 0.2F, 0.4F});
    RunToHit();
    Run(0.6F);
    EXPECT_THAT(Damages(), ElementsAre(120, 120, 120));

    monsters[1]->Object().SetPosition(OnRoad(5));
    monsters[2]->Object().SetActive(false);
    // The pool returns the same object for the new monster, so ground that kept a stale entry
    // would burn it, far away as it is.
    ASSERT_TRUE(monsters[2] == AddMonster(OnRoad(5)));
    Run(2.1F);
    // Five ticks of 20 reach the one that stayed. The second keeps its one tick, and the third
    // starts its new life at 0.
    EXPECT_THAT(Damages(), ElementsAre(200, 120, 0));
    EXPECT_FALSE(Scenes::FindFirst<FlamePathBehavior>());
}

TEST_F(ThrowTest, OneListedTwiceBurnsTwiceAndOnDyingLeavesTheGroundEntirely) {
    Begin();
    weapon->EnableBurn(1, 1, 3, 0.5F);
    AddBehind(3, {0, 0.2F});
    RunToHit();
    StepPhysics();
    // A contact that ends without an exit counts again when it comes back.
    Collider& body = *monsters[0]->baseHitCollider;
    body.SetEnabled(false);
    StepPhysics();
    body.SetEnabled(true);
    Run(0.45F);
    // Two entries mean two burns of 20 in one tick.
    EXPECT_THAT(Damages(), ElementsAre(140, 120));

    // Death has to remove both entries; one left over would burn the reborn monster below.
    monsters[0]->OnDeath();
    Run(0.6F);
    ASSERT_TRUE(monsters[0] == AddMonster(OnRoad(5)));
    EXPECT_THAT(Outcome(), ElementsAre(0, 200));
}

}  // namespace
