// The game at the frame rates and speeds that a player can have.

#include "engine/animation/Animator.h"
#include "engine/core/Names.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/Tables.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "playtest/PlayTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

struct Pace {
    int framesPerSecond;
    bool isDoubleSpeed;
};

void PrintTo(const Pace& pace, std::ostream* stream) {
    *stream << pace.framesPerSecond << "Frames" << (pace.isDoubleSpeed ? "DoubleSpeed" : "");
}

class PaceTest : public PlayTest, public testing::WithParamInterface<Pace> {
protected:
    Session& BeginAtPace() { return Begin({.framesPerSecond = static_cast<float>(GetParam().framesPerSecond)}); }
    static Habits HabitsOfPace() { return {.usesDoubleSpeed = GetParam().isDoubleSpeed}; }

    /// Opens the first map with monsters that neither die nor hurt, and has the player buy and place one unit.
    /// `m_shotTimes` then fills with the game time of each of its shots.
    RoleEntity& StandAgainstImmortals(Session& session, RoleType hero, float monsterSpeed) {
        for (Enemy_Entity& monster : Tables::Current().enemy.Data) {
            monster.hp = 100'000;
            monster.atk = 0;
            monster.move_speed = monsterSpeed;
        }
        OpenBattle(session, {.map = 1, .deck = {hero}});
        constexpr double SettlingSeconds = 3.5;  // The first countdown is longer.
        BattlePlayer player(session, HabitsOfPace());
        while (session.GameSeconds() < SettlingSeconds) player.Act();
        EXPECT_EQ(GameSpeed::Chosen(), GetParam().isDoubleSpeed ? 2 : 1);

        RoleEntity& unit = *BuildingManager::Instance().BuildingDic().At(hero)->RoleEntity();
        m_shotTimes.clear();
        unit.Animator()->Events.Add([this, &session](std::string_view event) {
            if (event == "OnAttackCallback") m_shotTimes.push_back(session.GameSeconds());
        });
        return unit;
    }

    void RunUntilShots(Session& session, std::size_t count) {
        ASSERT_TRUE(session.RunUntil([&] { return m_shotTimes.size() >= count; }, 120));
    }

    std::vector<double> m_shotTimes;
};

TEST_P(PaceTest, ABattleIsWon) { EXPECT_TRUE(Fight(BeginAtPace(), {.map = 2}, HabitsOfPace()).isWon); }

// A shot is an event of the attack animation, and is lost if the next shot restarts the clip before it.
TEST_P(PaceTest, NoShotOfABurstIsLost) {
    constexpr std::size_t BurstLength = 4;
    constexpr float Cooldown = 4;
    for (const RoleType hero : EnumValues<RoleType>()) {
        if (hero == RoleType::None || hero == RoleType::Fire) continue;  // A flame does not wait for its animation.
        SCOPED_TRACE(EnumName(hero));
        Session& session = BeginAtPace();
        for (Hero_Entity& row : Tables::Current().hero.Data) {
            row.bullet_count = BurstLength;
            row.cd1 = Cooldown;
        }
        StandAgainstImmortals(session, hero, 7);
        RunUntilShots(session, 3 * BurstLength + 1);

        for (std::size_t shot = 1; shot < m_shotTimes.size(); ++shot) {
            const bool followsARest = m_shotTimes[shot] - m_shotTimes[shot - 1] > Cooldown / 4;
            EXPECT_EQ(followsARest, shot % BurstLength == 0) << "shot " << shot;
        }
    }
}

TEST_P(PaceTest, ArrowsHitAMonsterThatStaysAlive) {
    constexpr int Arrows = 40;
    for (const float monsterSpeed : {4.0F, 14.0F}) {
        Session& session = BeginAtPace();
        const RoleEntity& archer = StandAgainstImmortals(session, RoleType::Archer, monsterSpeed);
        float damage = 0;
        const Callback<RoleEntity&> addWounds = [&](const RoleEntity& monster) {
            const bool hasWalked = monster.Life() > 0;  // A pool that grows switches its new monsters off, too.
            if (hasWalked) damage += monster.MaxHealth() - monster.CurrentHealth();
        };
        RoleEntity::OnDeadEvent().Add(addWounds);  // Of those that reach the crystal.

        RunUntilShots(session, Arrows);
        archer.Weapon()->StopAllRoutines();
        session.Run(2);  // The last arrows land.
        RoleEntity::OnDeadEvent().Remove(addWounds);
        for (const Ref<RoleEntity>& monster : AreaManager::Instance().EnemySpawnPoint()->enemies) {
            if (!monster->IsDead()) addWounds(*monster);
        }

        const int hits = RoundToInt(damage / archer.Weapon()->Atk());
        EXPECT_THAT(hits, testing::AllOf(testing::Ge(Arrows * 95 / 100), testing::Le(Arrows))) << monsterSpeed;
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, PaceTest,
                         testing::Values(Pace{30, false}, Pace{60, false}, Pace{144, false}, Pace{30, true}),
                         testing::PrintToStringParamName());

}  // namespace
