/*
 * Names and compares skills by their runtime class, and collects their property records.
 */
#include "game/skills/AbilityData.h"

#include "engine/core/Names.h"

std::string AbilityData::ClassName() const { return Engine::TypeName(typeid(*this)); }

bool AbilityData::IsSameSkill(const AbilityData& other) const { return typeid(*this) == typeid(other); }

PropertyFloat AbilityData::Record(PropertyType type, float value) {
    m_floats.push_back({type, value});
    // Returns a copy, so a later change to the field does not reach the list.
    return m_floats.back();
}

PropertyInt AbilityData::Record(PropertyType type, int value) {
    m_ints.push_back({type, value});
    return m_ints.back();
}
