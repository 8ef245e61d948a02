/*
 * Lists for each table the columns of its file, the row member that each one fills and the range
 * that its numbers must keep. The arrays are constants, and the loader gives each to the sheet
 * with the same row type. A range judges one number by itself; rules that tie columns, rows or
 * tables together belong to the loader's checks, so a new column may need a change in both places.
 */
#pragma once

// The columns of each table's file, and the numbers that each may hold.

#include "game/data/TableSheet.h"
#include "game/data/Tables.h"

namespace TableColumns {

// Keeps the defaults of ColumnRange. Text columns take it too.
inline constexpr ColumnRange Any{};
// Also serves ids where 0 stands for none, such as pick_hero, prerequisite and the enemies of an
// area.
inline constexpr ColumnRange FromZero{.least = 0};
inline constexpr ColumnRange FromOne{.least = 1};
/// For whatever the game divides by, or waits for in a loop.
inline constexpr ColumnRange Positive{.least = 0.001F};
inline constexpr ColumnRange Chance{0, 1};
/// For the number of things that are made or drawn one by one.
inline constexpr ColumnRange Count{0, 10000};
// Unlike Count it starts at 1, so a row cannot ask for no bullets or cells at all.
inline constexpr ColumnRange Several{1, 100};
inline constexpr ColumnRange CardRarities{0, 4};
inline constexpr ColumnRange SkillRarities{0, 5};
/// A change that leaves its factor above 0.
inline constexpr ColumnRange Percent{.least = -99};

// Makes the column's name out of the member's name, so renaming a member also renames the column
// expected in the file. Odd spellings such as enmey_id therefore have to be the same in both.
#define COLUMN(Table, field, range) \
    { #field, &Table##_Entity::field, range }

// The area_list is text to this table; the loader splits it and looks up each id.
inline constexpr TableColumn<Map_Entity> OfMap[]{
    COLUMN(Map, id, FromOne),           COLUMN(Map, name, Any),           COLUMN(Map, map_model, Any),
    COLUMN(Map, area_list, Any),        COLUMN(Map, pick_hero, FromZero), COLUMN(Map, start_coin, FromZero),
    COLUMN(Map, base_life, FromOne),    COLUMN(Map, hp_rate, Positive),   COLUMN(Map, speed_rate, Positive),
    COLUMN(Map, reward_gold, FromZero),
};

// Columns that end in the same number describe one group of monsters, and an enemy of 0 leaves its
// group out.
inline constexpr TableColumn<Area_Entity> OfArea[]{
    COLUMN(Area, id, FromOne),          COLUMN(Area, wave_num, Any),       COLUMN(Area, area_cd, Count),
    COLUMN(Area, speed_rate, Positive), COLUMN(Area, coin_rate, FromZero), COLUMN(Area, hp_rate, Positive),
    COLUMN(Area, enemy_1, FromZero),    COLUMN(Area, enemy_2, FromZero),   COLUMN(Area, enemy_3, FromZero),
    COLUMN(Area, count_1, Count),       COLUMN(Area, count_2, Count),      COLUMN(Area, count_3, Count),
    COLUMN(Area, cd_rate_1, FromZero),  COLUMN(Area, cd_rate_2, FromZero), COLUMN(Area, cd_rate_3, FromZero),
};

inline constexpr TableColumn<Enemy_Entity> OfEnemy[]{
    COLUMN(Enemy, id, FromOne),    COLUMN(Enemy, name, Any),           COLUMN(Enemy, model, Any),
    COLUMN(Enemy, count, Several), COLUMN(Enemy, hp, Positive),        COLUMN(Enemy, move_speed, Positive),
    COLUMN(Enemy, cd, FromZero),   COLUMN(Enemy, drop_coin, FromZero), COLUMN(Enemy, atk, FromZero),
};

// The id has a further rule in the loader: it must be the number of the row's hero type.
inline constexpr TableColumn<Hero_Entity> OfHero[]{
    COLUMN(Hero, id, FromOne),
    COLUMN(Hero, role_type, Any),
    COLUMN(Hero, name, Any),
    COLUMN(Hero, min_desc, Any),
    COLUMN(Hero, desc, Any),
    COLUMN(Hero, unlock_map, FromOne),
    COLUMN(Hero, rarity, CardRarities),
    COLUMN(Hero, atk1, Positive),
    COLUMN(Hero, atk2, Positive),
    COLUMN(Hero, atk3, Positive),
    COLUMN(Hero, cd1, Positive),
    COLUMN(Hero, cd2, Positive),
    COLUMN(Hero, cd3, Positive),
    COLUMN(Hero, bullet_rate, Any),
    COLUMN(Hero, dot_rate, Any),
    COLUMN(Hero, bullet_count, Several),
    COLUMN(Hero, shoot_interval, FromZero),
    COLUMN(Hero, atk_cell, Several),
    COLUMN(Hero, bullet_speed, Positive),
    COLUMN(Hero, atk, Any),
    COLUMN(Hero, hp, Any),
    COLUMN(Hero, cooldown, Any),
    COLUMN(Hero, atk_range, Any),
    COLUMN(Hero, critical_rate, Chance),
    COLUMN(Hero, critical_dmg_rate, FromZero),
    COLUMN(Hero, dot_duration, Any),
    COLUMN(Hero, dot_times, Any),
};

inline constexpr TableColumn<Skill_Entity> OfSkill[]{
    COLUMN(Skill, id, FromOne),
    COLUMN(Skill, hero, Any),
    COLUMN(Skill, prerequisite, FromZero),
    COLUMN(Skill, rarity, SkillRarities),
    COLUMN(Skill, skill_script, Any),
    COLUMN(Skill, name, Any),
    COLUMN(Skill, desc, Any),
    COLUMN(Skill, icon, Any),
};

inline constexpr TableColumn<Cost_Entity> OfCost[]{
    COLUMN(Cost, id, FromOne),
    COLUMN(Cost, buy_hero, FromZero),
    COLUMN(Cost, buy_card, FromZero),
};

// A card_cost of 0 is within range for the sake of the top level; the loader refuses it on the
// levels below.
inline constexpr TableColumn<Card_Entity> OfCard[]{
    COLUMN(Card, id, FromOne),
    COLUMN(Card, atk_rate, Positive),
    COLUMN(Card, card_cost, Count),
};

// Percent would let an effect fall to -99, but the loader starts each kind's total at 0 and lets
// it never fall, so a negative effect is refused there.
inline constexpr TableColumn<Enhance_Entity> OfEnhance[]{
    COLUMN(Enhance, id, FromOne),    COLUMN(Enhance, up_type, Any), COLUMN(Enhance, effect, Percent),
    COLUMN(Enhance, cost, FromZero), COLUMN(Enhance, stage, Any),
};

inline constexpr TableColumn<RewardEnhance_Entity> OfRewardEnhance[]{
    COLUMN(RewardEnhance, id, FromOne),
    COLUMN(RewardEnhance, enhance_lv, FromOne),
    COLUMN(RewardEnhance, reward_card_types, Count),
    COLUMN(RewardEnhance, reward_card_count, Count),
};

inline constexpr TableColumn<RewardProgress_Entity> OfRewardProgress[]{
    COLUMN(RewardProgress, id, FromOne),
    COLUMN(RewardProgress, map_id, FromOne),
    COLUMN(RewardProgress, wave_num, FromZero),
    COLUMN(RewardProgress, reward_gold, FromZero),
    COLUMN(RewardProgress, reward_card_types, Count),
    COLUMN(RewardProgress, reward_card_count, Count),
};

// The loader has no further check for this table, so these ranges are the only rules set for it
// here.
inline constexpr TableColumn<Level_Entity> OfLevel[]{
    COLUMN(Level, id, FromOne),
    COLUMN(Level, exp, Any),
};

// The monster's id starts at 1, since a row here has no way to say none, unlike a group in an
// area.
inline constexpr TableColumn<Wave_Entity> OfWave[]{
    COLUMN(Wave, id, FromOne),      COLUMN(Wave, wave_delay, FromZero), COLUMN(Wave, wave_cd, FromZero),
    COLUMN(Wave, spawn_num, Count), COLUMN(Wave, enmey_id, FromOne),
};

#undef COLUMN

}  // namespace TableColumns
