#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/skills/AbilityData.h"

class RoleEntity;

namespace Corvane::Larkspur {
class WeaponBehavior_Base;
}

/// The skills that one hero unit holds, on the same object as its `RoleEntity` and its weapon. A skill
/// changes the weapon at once and for good.
class AbilityManager_Base : public Engine::Component {
public:
    /// In order of arrival.
    std::vector<Engine::Ref<AbilityData>> abilityDatas;

    /// Called by the unit at its creation, once it knows its weapon.
    virtual void Init() {}
    void AddAbility(Engine::Ref<AbilityData> abilityData, bool playFeedback);

protected:
    /// Writes the skill's property records into the weapon's modifiers.
    virtual void ApplyAbility(const AbilityData& abilityData);

    /// Takes the unit on this object for `character`, and answers its weapon.
    Engine::Ref<Corvane::Larkspur::WeaponBehavior_Base> FindWeapon();

    Engine::Ref<RoleEntity> character;
};
