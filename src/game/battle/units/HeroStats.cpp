/*
 * Looks up a hero's table row and works out its attack and cooldown at a model level.
 */
#include "game/battle/units/HeroStats.h"

#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "orra/common/ListExtensions.h"

const Hero_Entity* HeroRow(RoleType type) {
    return ListExtensions::Get(ExcelConfig::Instance().hero.Data, static_cast<int>(type));
}

HeroStats HeroStats::AtLevel(const Hero_Entity& row, int level) {
    const BaseAttributeData* enhanced = GameData::AttributeData().Find(row.id);
    // With a table attack of 10 enhanced to 20, a level-2 attack of 15 becomes 20 / 10 * 15 = 30.
    const auto scaled = [&](float attack) { return enhanced ? enhanced->atk1 / row.atk1 * attack : attack; };
    switch (level) {
        case 1: return {enhanced ? enhanced->atk1 : row.atk1, row.cd1};
        case 2: return {scaled(row.atk2), row.cd2};
        case 3: return {scaled(row.atk3), row.cd3};
        default: return {row.atk1, row.cd1};
    }
}
