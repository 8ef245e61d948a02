/*
 * Finds a hero's table row, saved card and sprites; Row and Saved give pointers that callers must
 * check for null.
 */
#include "game/menus/HeroCards.h"

#include "game/data/CardRarity.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "orra/common/IconManager.h"
#include "orra/common/ListExtensions.h"

namespace HeroCards {

const Hero_Entity* Row(int heroId) { return ListExtensions::Get(ExcelConfig::Instance().hero.Data, heroId); }

const CardSaveData* Saved(int heroId) { return GameData::HeroCardData().Find(heroId); }

Engine::Sprite Portrait(const Hero_Entity& hero) {
    return IconManager::Instance().CharacterFullCardIconDic.ValueOrDefault("Role_" + hero.role_type);
}

// The number is turned into the name of its CardRarity value, which is the key of the sprite.
Engine::Sprite RarityBackground(int rarity) {
    return IconManager::Instance().SkillRarityIconDic.ValueOrDefault(Engine::EnumName(static_cast<CardRarity>(rarity)));
}

}  // namespace HeroCards
