/*
 * Sends balls down straight, sloped, bent and forked roads and infers their way from the monsters
 * they hit, or from the ball's own position while it rolls. Monsters walk towards higher ids,
 * while the ball on the straight road runs against them towards lower ones. Map and row have to be
 * set before Begin(), which starts the battle with them; effects that depend on chance are
 * switched on afterwards with a chance of 1 or nearly 0.
 */
#include "engine/navigation/NavAgent.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/weapons/bullets/BulletBehavior_RollBall.h"
#include "game/weapons/heroes/WeaponBehavior_RollBall.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

/// On the straight road the ball drops onto id 5 and rolls to the end of id 2.
class RollBallTest : public WeaponTest<RoleType::RollBall, WeaponBehavior_RollBall> {
protected:
    RollBallTest() { Stats().atk_cell = 4; }

    // Needs a ball in the scene, as the search result is dereferenced unchecked: call it after
    // RunToShot() and while Bullets() is not empty.
    static BulletBehavior_RollBall& Ball() { return *Scenes::FindFirst<BulletBehavior_RollBall>(); }
};

TEST_F(RollBallTest, ABallHitsEightMonstersOnceEach) {
    Begin();
    AddBehind(4, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_THAT(Outcome(), ElementsAre(100, 100, 100, 100, 100, 100, 100, 100, 0));
}

TEST_F(RollBallTest, ItGainsByEachCellUpToALimitAndEndsWithItsPath) {
    Begin();
    weapon->EnablePerCellDamage(2, 0.5F);
    for (const int id : {4, 3, 2, 1}) Add(OnRoad(id, -3));
    // Each cell rolled adds 0.5 x 100, for two cells at the most: 150, 200 and again 200. Id 1
    // lies past the end of the path.
    EXPECT_THAT(Outcome(), ElementsAre(150, 200, 200, 0));
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(RollBallTest, OnASlopeItIsFasterAndHitsHarder) {
    UseMap(R"(theme Meadow
        ~~ ~~ ~~ ~~ ~~ T2 ~~
        S0 #0 #0 >0 #1 #1 C1)");
    Begin({"滚距", "滚距斜坡"});
    Add(OnRoad(5, -3));
    Add(OnRoad(4, -3));
    Add(OnRoad(2, -3));
    const auto speedAtHit = [this] {
        RunToHit();
        return Ball().Object().Get<NavAgent>()->speed;
    };
    // The ball's speed must be read right at the hit, because it changes with the ground under it.
    const float onTheLevel = speedAtHit();
    EXPECT_EQ(onTheLevel, Ball().moveSpeed);
    EXPECT_GT(speedAtHit(), onTheLevel * 1.2F);
    // The distance adds 20 a cell: 120 on id 5, 140 on id 4, 180 on id 2. The extra 200 falls to
    // the hit made at the slope.
    EXPECT_THAT(Outcome(), ElementsAre(120, 140 + 200, 180));
}

TEST_F(RollBallTest, OnlyItsFirstHitExplodesAndHarderNearItsStart) {
    for (const auto& [id, blast] : {std::pair(3, 750), {2, 250}}) {
        // Outcome() reports on the monsters in this list, so those of the round before have to go.
        monsters.clear();
        Begin({"爆炸", "爆炸额外伤害"});
        AddBehind(id, {3, 3.5F});
        // Both balls hit both monsters, but each monster takes one blast. If the second hit
        // exploded too, they would take the blast twice.
        EXPECT_THAT(Outcome(), ElementsAre(100 + blast, 100 + blast));
    }
}

TEST_F(RollBallTest, AKnockBackThrowsAMonsterTheWayTheBallRolls) {
    Begin();
    weapon->EnableKnockback(1, 3, 1, {});
    const RoleEntity& monster = Add(OnRoad(3), {.speed = 2});
    RunToHit();
    const Vec3 hitAt = monster.Position();
    ASSERT_TRUE(RunUntil([&] { return !monster.HasBuff(BuffType::Knockback); }, 0.4F));
    // The ball rolls towards smaller x, against the monster's walk, so the push shows as a
    // negative distance.
    EXPECT_NEAR(monster.Position().x - hitAt.x, -6, 1);
    EXPECT_THAT(Outcome(), ElementsAre(100));
}

TEST_F(RollBallTest, AKnockBackOffTheEndOfTheRoadIsAFallToTheDepths) {
    Begin();
    weapon->EnableKnockback(1, 25, 1, {});
    const RoleEntity& monster = Add(OnRoad(2, -4), {.speed = 1});
    RunToHit();
    ASSERT_TRUE(RunUntil([&] { return monster.IsDead(); }, 3));
    EXPECT_LT(monster.Position().x, OnRoad(1, -5).x);
    EXPECT_LT(monster.Position().y, OnRoad(1).y);
    // The fall kills without counting as damage: just the ball's 100 is on record.
    EXPECT_EQ(DamageOf(monster), 100);
}

TEST_F(RollBallTest, AFailedKnockBackStrikesTwiceWhileTwoHitsAreLeft) {
    Begin({"击退连击"});
    // The effect has to be enabled for the card to act, and a chance this small makes it fail in
    // practice.
    weapon->EnableKnockback(1e-9F, 1, 1, {});
    weapon->SetPenetrationCount(3);
    AddBehind(4, {0, 2, 4});
    // Of three hits the first monster takes two. One is left for the second monster, too few for a
    // double strike, and none for the third.
    EXPECT_THAT(Outcome(), ElementsAre(200, 100, 0));
}

TEST_F(RollBallTest, ItHasNoLifeTime) {
    Begin();
    Add(OnRoad(2));
    RunToShot();
    Ball().moveSpeed = 0;
    // With no speed the ball cannot reach the end of its path, so a time limit would be all that
    // could remove it.
    Run(60);
    EXPECT_EQ(Bullets().size(), 1U);
}

TEST_F(RollBallTest, ItTakesTheDirectionOfItsTargetOrElseTheFirst) {
    UseMap(R"(theme Meadow
        S0 #0 #0 #0
        ~~ ~~ T1 #0
        C0 #0 #0 #0)");
    Stats().atk_cell = 2;
    Begin();
    Add(OnRoad(6));
    RunToShot();
    Run(0.5F);
    EXPECT_TRUE(Near(Ball().Object().Position(), OnRoad(7), 5.1F));
    EXPECT_THAT(Outcome(), ElementsAre(100));

    // The map has no id 77, so no direction fits the target and the first one is used, towards id
    // 3.
    hero->TargetRoadId = 77;
    weapon->SpawnBullet();
    Run(0.5F);
    EXPECT_TRUE(Near(Ball().Object().Position(), OnRoad(3), 5.1F));
}

TEST_F(RollBallTest, AtAForkItTakesTheBranchThatItsHeroCovers) {
    Stats().atk_cell = 6;
    // Monsters walk down the first map and up the second.
    for (const char* map : {"~~ S0 ~~\n#0 #0 #0\n#0 ~~ #0\n#0 #0 #0\n~~ #0 T1\n~~ C0 ~~",
                            "~~ C0 ~~\n~~ #0 T1\n#0 #0 #0\n#0 ~~ #0\n#0 #0 #0\n~~ S0 ~~"}) {
        monsters.clear();
        UseMap(Fmt("theme Meadow\n{}", map));
        Begin();
        Add(OnRoad(4));
        EXPECT_THAT(Outcome(), ElementsAre(100));
    }
}

// Both branches carry the same ids: a ball that went by the id alone would take the branch that comes first.
TEST_F(RollBallTest, OnAForkItRollsDownTheBranchBesideItOrThatOfItsTarget) {
    Stats().atk_cell = 3;
    UseMap(Fork);
    // The tile, and the branch of the monster that it aims at. From the middle tile either branch will do.
    for (const auto& [tile, side] : {std::pair(0, -1), {2, 1}, {1, -1}, {1, 1}}) {
        monsters.clear();
        Begin({}, tile);
        Add(Road(4, side).Object().Position());
        Add(Road(3, -side).Object().Position());  // Only a ball on the wrong branch meets this one.
        EXPECT_THAT(Outcome(), ElementsAre(100, 0)) << "tile " << tile << ", side " << side;
        // A ball that found no branch could still miss both monsters quietly, so the error log has
        // to be empty as well.
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }
}

TEST_F(RollBallTest, ThroughTwoForksItKeepsToTheBranchesThatItsTileShows) {
    Stats().atk_cell = 6;
    UseMap(R"(theme Meadow
        ~~ ~~ S0 ~~ ~~
        ~~ #0 #0 #0 ~~
        ~~ #0 ~~ #0 ~~
        ~~ #0 #0 #0 ~~
        ~~ ~~ #0 ~~ ~~
        ~~ #0 #0 #0 ~~
        ~~ #0 ~~ #0 T1
        ~~ #0 #0 #0 ~~
        ~~ ~~ C0 ~~ ~~)");
    Begin();
    // From id 10 on the second fork to id 5 on the first, on whichever branch of it the tile shows.
    const std::vector<ObjectRef>& path = Tile(0).AttackRangePreviewer->RollBallAttackCells.At(Vec2i{-1, 0});
    ASSERT_EQ(path.back()->Get<RoadEntity>()->roadID, 5);
    const float middle = Road(1).Object().Position().x;
    // The test takes the branch from the tile instead of fixing one, so it holds whichever of the
    // two the tile shows.
    const float side = path.back()->Position().x < middle ? -1 : 1;
    Add(path.back()->Position());
    RunToShot();
    float farthestAcross = 0;  // Towards the branch that the tile does not show, on the first fork.
    ASSERT_TRUE(RunUntil(
        [&] {
            // This test must come first: once the ball is gone, Ball() would have nothing to
            // return.
            if (Bullets().empty()) return true;
            const Vec3 ball = Ball().Object().Position();
            // Looks at the first fork alone, which has the larger z. On the second one the ball
            // may rightly be on the other side of the middle.
            if (ball.z > Road(6).Object().Position().z - 5) {
                farthestAcross = std::max(farthestAcross, (middle - ball.x) * side);
            }
            return false;
        },
        9));
    // Half a cell is 5, so the ball kept to the middle column or the branch shown.
    EXPECT_LT(farthestAcross, 5);
}

TEST_F(RollBallTest, AHeroThatIsCarriedAwayFromTheRoadDropsItsBurst) {
    UseMap(R"(theme Meadow
        ~~ T1 ~~ ~~ T1
        S0 #0 C0 ~~ ~~)");
    Stats().bullet_count = 3;
    Begin();
    Add(OnRoad(2));
    RunToShot();
    Drag(Tile(0).Object(), Tile(1).Object());
    Run(2);
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

}  // namespace
