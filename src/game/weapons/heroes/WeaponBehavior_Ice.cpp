/*
 * Shoots shards that slow, and manages the frost and freeze buffs behind them. The slam and spread
 * numbers are copied to each shard at the shot, while frost and freeze live in buff data that the
 * methods rewrite when a skill changes them. A freeze depends on the other units of the tile too:
 * its duration sums their bonuses, and its end damage can use the first unit's measure.
 */
#include "game/weapons/heroes/WeaponBehavior_Ice.h"

#include <algorithm>

#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/bullets/BulletBehavior_Ice.h"

using namespace Engine;

namespace Corvane::Larkspur {

namespace {

constexpr float FrostSeconds = 2;
constexpr float FrostSpeedRatio = 0.5F;

}  // namespace

void WeaponBehavior_Ice::Initialise(::RoleEntity& unit, const Hero_Entity* row) {
    WeaponBehavior_Base::Initialise(unit, row);
    if (Buffs.empty()) InitDotBuff();
}

void WeaponBehavior_Ice::InitDotBuff() {
    FrostBuff = AddTimedBuff(BuffType::Frost, FrostSeconds);
    FrostBuff->slowDownRatio = FrostSpeedRatio;
}

void WeaponBehavior_Ice::SpawnBullet() {
    for (const auto& target : RollScatterTargets()) {
        auto& shard = Shoot<BulletBehavior_Ice>(*target);
        if (enableSlam) shard.EnableSlam(slamDamage);
        if (enableSpread) shard.EnableSpread(spreadRange, spreadDamage);
        if (enableSlamSlowDown) shard.EnableSlamSlowDown(frostDruationBonus);
    }
}

void WeaponBehavior_Ice::EnableSlam(float damage) {
    enableSlam = true;
    slamDamage = damage;
}

void WeaponBehavior_Ice::SlamIncreaseFrost(float durationBonus) {
    enableSlamSlowDown = true;
    FrostBigBuff = SharedBuff(BuffType::Frost_Big);
    FrostBigBuff->SetTimed(FrostSeconds + durationBonus);
    FrostBigBuff->slowDownRatio = FrostSpeedRatio;
}

BuffList WeaponBehavior_Ice::BuffsWithBigFrost() const {
    BuffList buffs = Buffs;
    // The search runs on a copy, so `Buffs` keeps its plain frost. If there is none to remove, the
    // long frost is still added.
    const auto frost = std::find(buffs.begin(), buffs.end(), FrostBuff);
    if (frost != buffs.end()) buffs.erase(frost);
    buffs.push_back(FrostBigBuff);
    return buffs;
}

void WeaponBehavior_Ice::EnableSpread(float range, float damage) {
    enableSpread = true;
    spreadRange = range;
    spreadDamage = damage;
}

void WeaponBehavior_Ice::Enablefreeze(float chance, float duration) {
    freezeChance = chance;
    freezeDuration = duration;
    InitFreezeBuff();
}

void WeaponBehavior_Ice::InitFreezeBuff() { AddTimedBuff(BuffType::Freeze, TileFreezeDuration(), freezeChance); }

void WeaponBehavior_Ice::AddfreezeDuration(float bonus) {
    freezeDuration += bonus;
    // `freezeDuration` holds this unit's own total, and the bonus alone is what
    // `TileFreezeDuration` reads from the others.
    freezeDurationBonus += bonus;
    UpdateFreezeDuration();
}

void WeaponBehavior_Ice::UpdateFreezeDuration() const { SharedBuff(BuffType::Freeze)->duration = TileFreezeDuration(); }

float WeaponBehavior_Ice::TileFreezeDuration() const {
    float seconds = freezeDuration;
    const auto tile = Tile();
    if (!tile) return seconds;
    for (const auto& unit : tile->RoleEntites()) {
        const auto other = unit->Weapon().As<WeaponBehavior_Ice>();
        // This unit is left out because `freezeDuration` already contains its bonus. With 2
        // seconds here and bonuses of 0.5 and 0.3 on two other ice units, the freeze lasts 2.8.
        if (other && other.Get() != this) seconds += other->freezeDurationBonus;
    }
    return seconds;
}

void WeaponBehavior_Ice::EnablefreezeExtraDamage(float damage) {
    freezeDamge = damage;
    const auto lead = LeadWeapon().As<WeaponBehavior_Ice>();
    // A `freezeDamge` above 0 shows that the lead unit has taken the skill and so has a measure to
    // share.
    thawAttack = lead && lead->freezeDamge > 0 ? lead->thawAttack : TileShotDamage();
    UpdateFreezeDamage();
}

void WeaponBehavior_Ice::UpdateFreezeDamage() const {
    SharedBuff(BuffType::Freeze)->damagePerTime = freezeDamge * thawAttack;
}

}  // namespace Corvane::Larkspur
