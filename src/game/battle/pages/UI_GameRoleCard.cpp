/*
 * Fills the card from two sources: the name and description come from the hero's table row, the
 * numbers from the weapon that the unit carries.
 */
#include "game/battle/pages/UI_GameRoleCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/HeroDisplay.h"
#include "game/battle/units/RoleEntity.h"
#include "game/data/Tables.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

void UI_GameRoleCard::Init(const RoleEntity& unit) {
    Object().SetActive(true);
    const Hero_Entity& row = *HeroRow(unit.RoleType);
    m_name->SetText(row.name);
    m_desc->SetText(row.desc);
    m_level->SetText(Fmt("LV.{0}", unit.Level));
    // The portrait stays that of level 1; only the background follows the unit's level.
    m_icon->sprite = HeroDisplay::Portrait(unit.RoleType, 1);
    // Levels count from 1 and the list from 0, so level 3 takes entry 2.
    m_cardBg->sprite = cardBgLv.at(unit.Level - 1);

    const auto& weapon = *unit.Weapon();
    HeroDisplay::ShowStats({weapon.Atk(), weapon.CD()}, *m_atk, *m_cd);
    m_atkRange->SetText(Fmt("{0}", weapon.AtkCell()));
}
