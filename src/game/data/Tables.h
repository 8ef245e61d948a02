#pragma once

// The designers' tables. A row's fields are the columns of its file in assets/tables, and rows stay in
// the order of the file.

#include <string>
#include <vector>

struct Map_Entity {
    int id = 0;  ///< From 1 up, in the order of the campaign.
    std::string name;
    std::string map_model;
    std::string area_list;  ///< An `Area` id for each wave, separated by ';'.
    int pick_hero = 0;      ///< The `RoleType` that is bought first.
    int start_coin = 0;     ///< Silver.
    int base_life = 0;      ///< The crystal's, before enhancements.
    float hp_rate = 0;
    float speed_rate = 0;
    int reward_gold = 0;
};

/// One wave: up to three groups of monsters, one after another.
struct Area_Entity {
    int id = 0;
    int wave_num = 0;
    int area_cd = 0;  ///< The countdown before the wave, in seconds.
    float speed_rate = 0;
    float coin_rate = 0;
    float hp_rate = 0;
    int enemy_1 = 0;  ///< 0 for no group.
    int enemy_2 = 0;
    int enemy_3 = 0;
    int count_1 = 0;  ///< Batches in the group.
    int count_2 = 0;
    int count_3 = 0;
    float cd_rate_1 = 0;  ///< A factor on the monster's `cd`.
    float cd_rate_2 = 0;
    float cd_rate_3 = 0;
};

struct Enemy_Entity {
    int id = 0;
    std::string name;
    std::string model;
    int count = 0;  ///< Monsters in a batch.
    float hp = 0;
    float move_speed = 0;
    float cd = 0;  ///< Seconds between batches.
    float drop_coin = 0;
    float atk = 0;  ///< The damage to the crystal.
};

struct Hero_Entity {
    int id = 0;             ///< The `RoleType`'s number.
    std::string role_type;  ///< The `RoleType`'s name.
    std::string name;
    std::string min_desc;
    std::string desc;
    int unlock_map = 0;
    int rarity = 0;  ///< A `CardRarity`.
    float atk1 = 0;  ///< By tile level.
    float atk2 = 0;
    float atk3 = 0;
    float cd1 = 0;  ///< Seconds between bursts, by tile level.
    float cd2 = 0;
    float cd3 = 0;
    float bullet_rate = 0;
    float dot_rate = 0;
    int bullet_count = 0;      ///< Shots in a burst.
    float shoot_interval = 0;  ///< Seconds between them.
    int atk_cell = 0;          ///< The reach, in road cells.
    float bullet_speed = 0;
    float atk = 0;
    float hp = 0;
    float cooldown = 0;
    float atk_range = 0;
    float critical_rate = 0;
    float critical_dmg_rate = 0;
    float dot_duration = 0;
    int dot_times = 0;
};

struct Skill_Entity {
    int id = 0;
    std::string hero;          ///< A `RoleType`'s name.
    int prerequisite = 0;      ///< The skill whose choice unlocks this one; 0 for none.
    int rarity = 0;            ///< From 0 to 5.
    std::string skill_script;  ///< The name of the skill's class.
    std::string name;
    std::string desc;
    std::string icon;
};

/// Silver prices at one purchase step of a battle.
struct Cost_Entity {
    int id = 0;
    int buy_hero = 0;
    int buy_card = 0;
};

/// One level of a hero card.
struct Card_Entity {
    int id = 0;
    float atk_rate = 0;
    int card_cost = 0;  ///< The copies that lead to the next level.
};

/// One rung of the enhancement ladder.
struct Enhance_Entity {
    int id = 0;
    std::string up_type;  ///< An `Enhance_UpType`'s name.
    float effect = 0;     ///< The kind's total so far: percent, or points of crystal life.
    int cost = 0;         ///< Gold.
    int stage = 0;
};

struct RewardEnhance_Entity {
    int id = 0;
    int enhance_lv = 0;
    int reward_card_types = 0;
    int reward_card_count = 0;
};

/// A gift for reaching a wave of a map. They are claimed in order.
struct RewardProgress_Entity {
    int id = 0;
    int map_id = 0;
    int wave_num = 0;
    int reward_gold = 0;
    int reward_card_types = 0;
    int reward_card_count = 0;
};

struct Level_Entity {
    int id = 0;
    int exp = 0;
};

struct Wave_Entity {
    int id = 0;
    float wave_delay = 0;
    float wave_cd = 0;
    int spawn_num = 0;
    int enmey_id = 0;
};

template <class Row>
struct Table {
    std::vector<Row> Data;
};

using Area = Table<Area_Entity>;
using Card = Table<Card_Entity>;
using Cost = Table<Cost_Entity>;
using Enemy = Table<Enemy_Entity>;
using Enhance = Table<Enhance_Entity>;
using Hero = Table<Hero_Entity>;
using Level = Table<Level_Entity>;
using Map = Table<Map_Entity>;
using RewardEnhance = Table<RewardEnhance_Entity>;
using RewardProgress = Table<RewardProgress_Entity>;
using Skill = Table<Skill_Entity>;
using Wave = Table<Wave_Entity>;

/// All twelve. The game reads them through `ExcelConfig`.
struct Tables {
    Map map;
    Area area;
    Wave wave;
    Enemy enemy;
    Level level;
    Hero hero;
    Skill skill;
    Cost cost;
    Card card;
    Enhance enhance;
    RewardEnhance rewardEnhance;
    RewardProgress rewardProgress;

    /// The run's tables: empty until start-up loads them, or a test fills in the rows that it needs.
    static Tables& Current();
};
