// What the guides and pages take for granted about the tables, beyond what is checked when they are loaded.

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "content/monsters/Monsters.h"
#include "engine/core/Strings.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/HeroStats.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "playtest/PlayTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

// The session begins while the fixture is built, so each test body starts with the shipped tables
// at hand. The order of the two members matters: they are initialised as declared, and the tables
// must be looked up after the session has begun.
class ShippedTablesTest : public PlayTest {
protected:
    Session& session = Begin();
    const Tables& tables = Tables::Current();
};

// The list holds one entry for each wave, separated by semicolons: "4;5;6" makes three waves.
int WavesOf(const Map_Entity& map) { return static_cast<int>(Split(map.area_list, ';').size()); }

TEST_F(ShippedTablesTest, HeroesArriveWhenTheGuidesSpeakOfThem) {
    std::vector<int> unlocks;
    for (const Hero_Entity& hero : tables.hero.Data) unlocks.push_back(hero.unlock_map);
    std::ranges::sort(unlocks);
    const auto later = testing::AllOf(testing::Gt(5), testing::Le(10));
    // The matcher also fixes the number of heroes at eight. After sorting, the last three may
    // unlock on any of the maps 6 to 10, in whatever combination.
    EXPECT_THAT(unlocks, testing::ElementsAre(1, 1, 2, testing::AnyOf(3, 4), 5, later, later, later));
    EXPECT_EQ(HeroRow(RoleType::Archer)->unlock_map, 1);
    EXPECT_EQ(HeroRow(RoleType::RollBall)->unlock_map, 2);
    EXPECT_EQ(HeroRow(RoleType::RollBall)->name, "Rollan");
    EXPECT_EQ(HeroRow(RoleType::Ice)->unlock_map, 5);

    // A map must not pick a hero that only unlocks on a later one.
    for (const Map_Entity& map : tables.map.Data) {
        EXPECT_LE(HeroRow(static_cast<RoleType>(map.pick_hero))->unlock_map, map.id) << map.name;
    }
}

TEST_F(ShippedTablesTest, TheFirstMapSetsTheStageForItsGuides) {
    const Map_Entity& map = tables.map.Data.front();
    const std::vector<Cost_Entity>& costs = tables.cost.Data;
    EXPECT_EQ(map.pick_hero, static_cast<int>(RoleType::Archer));
    // The starting coins must pay for the first hero but not for a second one right after it. With
    // 100 coins and prices of 80 and 90, the change of 20 passes; with 170 coins it would be 90
    // and fail.
    const int change = map.start_coin - costs[0].buy_hero;
    EXPECT_GE(change, 0);
    EXPECT_LT(change, costs[1].buy_hero);
    EXPECT_LE(costs[1].buy_hero, costs[0].buy_card) << "The second hero is taught before the first skill";

    OpenBattle(session, {.map = 1});
    // Counts in whole road cells how far a tile's platform stands above the road. One entry of the
    // dictionary gives the level of the whole road, so this suits only a road without slopes.
    const auto levelsAboveRoad = [](std::size_t tile) {
        const Vec3 top = BuildingManager::Instance().BuildingEntities.at(tile)->Platform().Position();
        return RoadManager::GetRoadCellPos(top).y - RoadManager::Instance().roadXZDict.begin()->second;
    };
    EXPECT_EQ(levelsAboveRoad(0), 1);
    EXPECT_EQ(levelsAboveRoad(1), 2);
}

TEST_F(ShippedTablesTest, TenMapsGrowFromFiveWavesToFifteenAndUseEveryMonster) {
    const std::vector<Map_Entity>& maps = tables.map.Data;
    ASSERT_EQ(maps.size(), 10U);
    EXPECT_EQ(WavesOf(maps.front()), 5);
    EXPECT_EQ(WavesOf(maps.back()), 15);
    EXPECT_TRUE(std::ranges::is_sorted(maps, {}, WavesOf));

    std::set<int> sent;
    // A wave names up to three monsters by id. An id without a row in the monster table adds
    // nothing, because the loop below goes through the rows and not through these ids.
    for (const Area_Entity& wave : tables.area.Data) sent.insert({wave.enemy_1, wave.enemy_2, wave.enemy_3});
    std::set<std::string> models;
    for (const Enemy_Entity& monster : tables.enemy.Data) {
        if (sent.contains(monster.id)) models.insert(monster.model);
    }
    // Monsters may share a model, which the set counts once. Only the numbers are compared, not
    // the names.
    EXPECT_EQ(models.size(), Content::MonsterTemplates().size());
}

TEST_F(ShippedTablesTest, TheFirstRewardComesWithTheThirdMapAndPaysForTheFirstEnhancement) {
    const std::vector<RewardProgress_Entity>& rewards = tables.rewardProgress.Data;
    // A map's record never holds its last wave: winning it moves on to wave 0 of the next map.
    const auto dueAt = [&](const RewardProgress_Entity& reward) {
        // Map ids count from 1 and the rows from 0. If map 2 has 6 waves, a reward at its wave 6
        // is due at (3, 0), while one at its wave 4 is due at (2, 4). Pairs compare by map first
        // and then by wave, so the results can be put in order.
        const bool needsVictory = reward.wave_num == WavesOf(tables.map.Data.at(reward.map_id - 1));
        return needsVictory ? std::pair(reward.map_id + 1, 0) : std::pair(reward.map_id, reward.wave_num);
    };
    EXPECT_EQ(dueAt(rewards.at(0)), std::pair(3, 0));
    EXPECT_GT(dueAt(rewards.at(1)), std::pair(3, 0));
    EXPECT_GE(rewards.front().reward_gold, tables.enhance.Data.front().cost);
    EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, dueAt)) << "They are claimed in order";
    EXPECT_EQ(dueAt(rewards.back()), std::pair(10, 0)) << "Winning the last map records no wave, and so earns none";
}

TEST_F(ShippedTablesTest, EveryPurchaseOfABattleHasAPriceAndThereIsOneMore) {
    std::map<std::string, int> skillsByHero;
    for (const Skill_Entity& skill : tables.skill.Data) ++skillsByHero[skill.hero];
    // Skills of "None" belong to no single hero, so they are taken out and added once to the sum
    // below. The entry stays behind with a count of 0, which sorts to the end.
    const int shared = std::exchange(skillsByHero["None"], 0);
    std::vector<int> counts;
    for (const auto& [hero, count] : skillsByHero) counts.push_back(count);
    std::ranges::sort(counts, std::greater{});
    // The worst case is a deck of the heroes with the most skills. With 3 shared skills, counts of
    // 5, 4 and 2 and a deck of two, it would be 3 + 5 + 4 = 12, and the table would need at least
    // 13 prices.
    const int mostSkills = std::accumulate(counts.begin(), counts.begin() + EnhanceManager::DeckSize, shared);

    EXPECT_GT(std::ssize(tables.cost.Data), mostSkills);
    // Equal neighbours pass here: a price may stay the same from one purchase to the next, but may
    // not fall.
    EXPECT_TRUE(std::ranges::is_sorted(tables.cost.Data, {}, &Cost_Entity::buy_hero));
    EXPECT_TRUE(std::ranges::is_sorted(tables.cost.Data, {}, &Cost_Entity::buy_card));
}

TEST_F(ShippedTablesTest, EveryLevelAndEnhancementIsAGain) {
    for (const Hero_Entity& hero : tables.hero.Data) {
        EXPECT_TRUE(hero.atk1 < hero.atk2 && hero.atk2 < hero.atk3) << hero.name;
        EXPECT_TRUE(hero.cd1 > hero.cd2 && hero.cd2 > hero.cd3) << hero.name;
    }
    float attackRate = 0;
    for (const Card_Entity& level : tables.card.Data) {
        // `std::exchange` hands back the rate of the level before and stores this one for the next
        // round. The first level is compared with 0.
        EXPECT_GT(level.atk_rate, std::exchange(attackRate, level.atk_rate)) << "card level " << level.id;
    }
    std::map<std::string, float> totals;
    for (const Enhance_Entity& rung : tables.enhance.Data) {
        // Rungs of different types may alternate, so each type keeps its own last effect, starting
        // at 0. Effects of 5 for A, 3 for B and 8 for A pass, since 8 is compared with 5 and not
        // with 3.
        EXPECT_GT(rung.effect, std::exchange(totals[rung.up_type], rung.effect)) << "enhancement " << rung.id;
    }
}

}  // namespace
