#pragma once

// The skill holder of each hero. A model must pair it with that hero's weapon.

#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/heroes/WeaponBehavior_Archer.h"
#include "game/weapons/heroes/WeaponBehavior_Chain.h"
#include "game/weapons/heroes/WeaponBehavior_Critical.h"
#include "game/weapons/heroes/WeaponBehavior_Explosive.h"
#include "game/weapons/heroes/WeaponBehavior_Fire.h"
#include "game/weapons/heroes/WeaponBehavior_Ice.h"
#include "game/weapons/heroes/WeaponBehavior_RollBall.h"
#include "game/weapons/heroes/WeaponBehavior_Throw.h"

/// Follows the pass over a skill's property records with the calls that only one hero's weapon understands.
template <RoleType HeroType, class Weapon>
class HeroAbilityManager : public AbilityManager_Base {
public:
    void Init() override { weapon = FindWeapon().template As<Weapon>(); }

protected:
    /// Gets this hero's own skills, and leaves alone those that consist of property records.
    virtual void ApplyHeroStep(const AbilityData& data) = 0;

    Engine::Ref<Weapon> weapon;

private:
    void ApplyAbility(const AbilityData& abilityData) final {
        AbilityManager_Base::ApplyAbility(abilityData);
        // No weapon can make a monster bleed, so that kind is as unknown as another hero's.
        if (abilityData.CharacterType() == HeroType && abilityData.AbilityType() != AbilityType::Archer_流血) {
            ApplyHeroStep(abilityData);
        } else {
            Engine::Log::Info("未找到对应的Ability");
        }
    }
};

class AbilityManager_Archer : public HeroAbilityManager<RoleType::Archer, Corvane::Larkspur::WeaponBehavior_Archer> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Explosive
    : public HeroAbilityManager<RoleType::Explosive, Corvane::Larkspur::WeaponBehavior_Explosive> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_RollBall
    : public HeroAbilityManager<RoleType::RollBall, Corvane::Larkspur::WeaponBehavior_RollBall> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Throw : public HeroAbilityManager<RoleType::Throw, Corvane::Larkspur::WeaponBehavior_Throw> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Ice : public HeroAbilityManager<RoleType::Ice, Corvane::Larkspur::WeaponBehavior_Ice> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Fire : public HeroAbilityManager<RoleType::Fire, Corvane::Larkspur::WeaponBehavior_Fire> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Critical
    : public HeroAbilityManager<RoleType::Critical, Corvane::Larkspur::WeaponBehavior_Critical> {
    void ApplyHeroStep(const AbilityData& data) override;
};

class AbilityManager_Chain : public HeroAbilityManager<RoleType::Chain, Corvane::Larkspur::WeaponBehavior_Chain> {
    void ApplyHeroStep(const AbilityData& data) override;
};
