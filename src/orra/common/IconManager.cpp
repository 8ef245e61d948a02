/*
 * Indexes the sprite lists by sprite name; the maps are filled only when `Init` runs.
 */
#include "orra/common/IconManager.h"

void IconManager::Init() {
    InitDic(CharacterTypeIconDic, CharacterTypeIcon);
    InitDic(CharacterCardIconDic, CharacterCardIcon);
    InitDic(CharacterFullCardIconDic, CharacterFullCardIcon);
    InitDic(CharacterRectCardIconDic, CharacterRectCardIcon);
    InitDic(UpgradeCardIconDic, UpgradeCardIcon);
    InitDic(SkillRarityIconDic, SkillRarityIcon);
}

void IconManager::InitDic(SpritesByName& dic, const Sprites& sprites) {
    // `TryAdd` keeps existing entries, so a repeated `Init` adds new names but replaces nothing.
    for (const Engine::Sprite& sprite : sprites) dic.TryAdd(std::string(sprite.Name()), sprite);
}
