/*
 * Builds the tables from scratch in memory, with numbers that let a test work out its results by
 * hand. `Make` has two helpers add the campaign and the heroes, fills the short tables itself and
 * returns the whole by value, so a test can change its own without touching another's. Rows refer
 * to each other by id: maps list areas, areas name an enemy, and heroes name the map that unlocks
 * them.
 */
#include "support/SmallTables.h"

#include <array>

#include "engine/core/Names.h"
#include "engine/core/Strings.h"
#include "game/data/RoleType.h"

using namespace Engine;

namespace SmallTables {
namespace {

// The heroes' unlock maps go up to this number, so a lower one would leave some of them pointing
// at a map without a row.
constexpr int MapCount = 6;

/// Four waves on every map. The first is an hour away, which leaves the road to the test.
void AddCampaign(Tables& tables) {
    // Map 3, for example, is named "Map 3", has the model "Map03" and rewards 300 gold.
    for (int id = 1; id <= MapCount; ++id) {
        tables.map.Data.push_back({.id = id,
                                   .name = Fmt("Map {}", id),
                                   .map_model = Fmt("Map{:02}", id),
                                   .area_list = "1;2;3;4",
                                   .pick_hero = static_cast<int>(RoleType::Archer),
                                   .start_coin = 15,
                                   .base_life = 10,
                                   .hp_rate = 1,
                                   .speed_rate = 1,
                                   .reward_gold = 100 * id});
    }
    // The ids are those in the maps' area list. All maps share these four rows, so a change to one
    // shows on every map.
    for (int id = 1; id <= 4; ++id) {
        tables.area.Data.push_back({.id = id,
                                    .wave_num = id,
                                    .area_cd = id == 1 ? 3600 : 1,
                                    .speed_rate = 1,
                                    .coin_rate = 1,
                                    .hp_rate = 1,
                                    .enemy_1 = Monster,
                                    .count_1 = 1,
                                    .cd_rate_1 = 1});
    }
    tables.enemy.Data = {{Monster, "Monster", "Slime", 1, 1, 1, 1, 1, 1},
                         {Boss, "Boss", "SlimeKing", 1, 1, 1, 1, 1, 1}};
}

/// All alike but for their unlocking, and never critical.
void AddHeroes(Tables& tables) {
    // Indexed by the hero's id less one: heroes 1 and 2 unlock with map 1, hero 4 with map 4, and
    // heroes 6 to 8 with map 6. Map 3 unlocks nobody.
    constexpr std::array UnlockMaps{1, 1, 2, 4, 5, 6, 6, 6};
    for (int id = 1; id <= std::ssize(UnlockMaps); ++id) {
        const std::string type(EnumName(static_cast<RoleType>(id)));
        // The rarity goes up with every second hero, as the division drops the remainder: heroes 1
        // and 2 get 1, heroes 3 and 4 get 2, and heroes 7 and 8 get 4.
        tables.hero.Data.push_back({.id = id,
                                    .role_type = type,
                                    .name = type,
                                    .min_desc = "In short",
                                    .desc = "At length",
                                    .unlock_map = UnlockMaps.at(id - 1),
                                    .rarity = (id + 1) / 2,
                                    .atk1 = 60,
                                    .atk2 = 120,
                                    .atk3 = 180,
                                    .cd1 = 3,
                                    .cd2 = 2,
                                    .cd3 = 1,
                                    .bullet_rate = 1,
                                    .bullet_count = 1,
                                    .shoot_interval = 0.5F,
                                    .atk_cell = 2,
                                    .bullet_speed = 40,
                                    .critical_dmg_rate = 2});
    }
}

}  // namespace

Tables Make() {
    Tables tables;
    AddCampaign(tables);
    AddHeroes(tables);
    // From here on the rows are filled by position, so they depend on the order of the fields in
    // the row types.
    tables.cost.Data = {{1, 10, 25}, {2, 20, 35}, {3, 30, 45}};
    tables.card.Data = {{1, 1, 2}, {2, 1.5F, 4}, {3, 2, 8}};
    // Two names occur twice, with different values and a different last field, so a name alone
    // does not pick out a row.
    tables.enhance.Data = {{1, "Player_Atk", 10, 100, 1},      {2, "Player_BaseHeart", 5, 200, 1},
                           {3, "Enemy_MoveSpeed", 25, 300, 1}, {4, "Enemy_SpawnInterval", 50, 400, 1},
                           {5, "Player_Atk", 20, 500, 2},      {6, "Player_BaseHeart", 10, 600, 2}};
    tables.rewardEnhance.Data = {{1, 4, 2, 4}, {2, 6, 2, 8}};
    tables.rewardProgress.Data = {{1, 3, 0, 100, 2, 6}, {2, 4, 2, 200, 3, 12}};
    return tables;
}

}  // namespace SmallTables
