#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/RoleType.h"
#include "game/skills/AbilityType.h"

/// The weapon modifiers that any hero's skill can change.
enum class PropertyType {
    AtkMult,
    AttackIntervalMult,
    ComboChance,
    AttackTimesBonus,
    CooldownMult,
    PenetrationBonus,
    ScatterChance,
    BulletPerShotBonus,
    RangeMult,
    AtkCellBonus,
    LinkCountBonus,
    CriticalRate,
    CriticalDamageRate,
    ExtraDamageMulti,
    ExtraDamageProbability,
};

struct PropertyFloat {
    PropertyType propertyType;
    float Value;
};

struct PropertyInt {
    PropertyType propertyType;
    int Value;
};

/// A skill: one class each, made by `AbilityManager::CreateAbility`. Its property records change any weapon
/// in the same way; its other fields are read by its own hero's `AbilityManager_Base` alone.
class AbilityData : public Engine::Handled {
public:
    // From the `Skill` row, once the skill is in the pool.
    int rarity = 1;
    int id = 0;

    virtual ::AbilityType AbilityType() const = 0;
    /// `None` for a skill that every hero takes.
    virtual RoleType CharacterType() const = 0;
    /// In order of declaration.
    std::vector<PropertyFloat> PropertyFloats() const { return m_floats; }
    std::vector<PropertyInt> PropertyInts() const { return m_ints; }

    /// What the `skill_script` column calls it.
    std::string ClassName() const;
    bool IsSameSkill(const AbilityData& other) const;

    /// This skill as a `T`, or null if it is another one.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

protected:
    /// Initialises a record field, and lists it.
    PropertyFloat Record(PropertyType type, float value);
    PropertyInt Record(PropertyType type, int value);

private:
    std::vector<PropertyFloat> m_floats;
    std::vector<PropertyInt> m_ints;
};

/// The base of every skill of one effect kind, which also tells the hero.
template <AbilityType Kind>
class AbilityOf : public AbilityData {
public:
    ::AbilityType AbilityType() const final { return Kind; }
    RoleType CharacterType() const final { return static_cast<RoleType>(static_cast<int>(Kind) / 100); }
};
