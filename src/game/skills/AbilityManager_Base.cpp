/*
 * Applies a hero's skills to the weapon the hero carries. FindWeapon has to run first, because it
 * sets the character that the other methods read. AddAbility then lists the skill, has
 * ApplyAbility change the weapon record by record, and may play the feedback cue. Nothing here
 * undoes a change, so applying a skill twice adds its bonuses twice.
 */
#include "game/skills/AbilityManager_Base.h"

#include "engine/animation/Cue.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;
using Corvane::Larkspur::WeaponBehavior_Base;

namespace {

// Multipliers and bonuses add up over skills; a chance or a rate replaces the last one.

void Apply(PropertyFloat record, WeaponBehavior_Base& weapon) {
    const float value = record.Value;
    // Two AtkMult records of 0.2 raise the weapon's multiplier by 0.4, but ComboChance records of
    // 0.2 and then 0.3 leave 0.3, so the order of skills matters for chances and rates.
    switch (record.propertyType) {
        case PropertyType::AtkMult:
            weapon.AtkMult += value;
            Log::Info("攻击倍率 {}", weapon.AtkMult);
            break;
        case PropertyType::AttackIntervalMult:
            weapon.AttackIntervalMult += value;
            Log::Info("攻击间隔倍率 {}", weapon.AttackIntervalMult);
            break;
        case PropertyType::ComboChance:
            weapon.ComboChance = value;
            Log::Info("连击概率 {}", weapon.ComboChance);
            break;
        case PropertyType::CooldownMult:
            weapon.CooldownMult += value;
            Log::Info("冷却倍率 {}", weapon.CooldownMult);
            break;
        case PropertyType::ScatterChance:
            weapon.ScatterChance = value;
            Log::Info("散射概率 {}", weapon.ScatterChance);
            break;
        case PropertyType::CriticalRate:
            weapon.CriticalRate = value;
            Log::Info("暴击率 {}", weapon.CriticalRate);
            break;
        case PropertyType::CriticalDamageRate:
            weapon.CriticalDamageRate = value;
            Log::Info("暴击伤害倍率 {}", weapon.CriticalDamageRate);
            break;
        // A kind without a case here leaves the weapon as it is.
        default: break;
    }
}

void Apply(PropertyInt record, WeaponBehavior_Base& weapon) {
    const int value = record.Value;
    switch (record.propertyType) {
        case PropertyType::AttackTimesBonus:
            weapon.AttackTimesBonus += value;
            Log::Info("攻击次数增量 {}", weapon.AttackTimesBonus);
            break;
        case PropertyType::PenetrationBonus:
            weapon.SetEnablePenetration(true);
            // Adds to the count the weapon already has: from 1, a bonus of 2 asks for 3.
            weapon.SetPenetrationCount(weapon.PenetrationCount() + value);
            Log::Info("子弹穿透数量 {}", weapon.PenetrationCount());
            break;
        case PropertyType::BulletPerShotBonus:
            weapon.BulletPerShotBonus += value;
            Log::Info("同时发射的子弹增量 {}", weapon.BulletPerShotBonus);
            break;
        case PropertyType::AtkCellBonus:
            weapon.AtkCellBonus += value;
            // Comes after the sum, so that the update can take in the new bonus.
            weapon.UpdateAtkCell();
            Log::Info("攻击范围(单元格) {}", weapon.AtkCellBonus);
            break;
        default: break;
    }
}

}  // namespace

Ref<WeaponBehavior_Base> AbilityManager_Base::FindWeapon() {
    character = Object().Get<RoleEntity>();
    return character->Weapon();
}

void AbilityManager_Base::AddAbility(Ref<AbilityData> abilityData, bool playFeedback) {
    abilityDatas.push_back(abilityData);
    ApplyAbility(*abilityData);
    // The skill takes effect either way; a character without this cue just gets it without
    // feedback.
    if (const auto cue = character->CueGetSkillFeedback; playFeedback && cue) {
        cue->Reset();
        cue->Play();
    }
}

void AbilityManager_Base::ApplyAbility(const AbilityData& abilityData) {
    // Asks the character again on each call, so the change goes to the weapon carried now. There
    // must be one, as it is dereferenced unchecked.
    WeaponBehavior_Base& weapon = *character->Weapon();
    // Float records go first, then whole numbers, each in order of declaration.
    for (const PropertyFloat record : abilityData.PropertyFloats()) Apply(record, weapon);
    for (const PropertyInt record : abilityData.PropertyInts()) Apply(record, weapon);
}
