/*
 * Checks the damage of single hits against exact numbers, with the critical rate at 1 so that
 * chance plays no part.
 */
#include "game/weapons/heroes/WeaponBehavior_Critical.h"
#include "support/WeaponTest.h"

using namespace Engine;
using namespace Corvane::Larkspur;
using testing::ElementsAre;

namespace {

using CriticalTest = WeaponTest<RoleType::Critical, WeaponBehavior_Critical>;

TEST_F(CriticalTest, ACriticalHitMultipliesAndEveryHitDestroysItsBullet) {
    Stats().critical_rate = 1;
    Stats().critical_dmg_rate = 3;
    Stats().bullet_count = 8;  // More than the pool starts with.
    Begin();
    Add(OnRoad(6));
    RunToShot();
    const auto bullet = Bullets().front();
    RunToHit();
    EXPECT_FALSE(bullet);
    EXPECT_THAT(Outcome(), ElementsAre(8 * 300));
}

TEST_F(CriticalTest, TheWeakAreReapedAndTheDyingExecuted) {
    Stats().cd1 = 1;
    Begin({"收割", "斩杀"});
    // Both limits are inclusive: at 3001 a hit takes the plain 100, from 3000 down it takes 250,
    // and at 500 it kills outright.
    for (const auto& [health, left] : {std::pair(3001.0F, 2901.0F), {3000, 2750}, {501, 251}, {500, 0}}) {
        RoleEntity& monster = Add(OnRoad(5));
        monster.TakeDamage(monster.MaxHealth() - health, false);
        RunToHit();
        EXPECT_EQ(monster.CurrentHealth(), left);
        // Clears the road so that the next hit falls on the next monster.
        monster.OnDeath();
    }
}

}  // namespace
