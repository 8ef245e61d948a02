/*
 * Fills a pool of skills from the skill table and draws weighted offers from it. A hero's rows
 * without a prerequisite join first, and others when the row they depend on is passed to
 * InitExtendAbilities. m_skills owns the skills, while the pool and the offer only refer to them,
 * so leaving the pool destroys nothing.
 */
#include "game/skills/AbilityManager.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/core/Random.h"
#include "game/data/ExcelConfig.h"
#include "game/skills/AbilityRegistry.h"
#include "game/skills/View_LevelUpPage.h"

using namespace Engine;

void AbilityManager::InitAbilities(RoleType characterType) {
    for (const Skill_Entity& row : ExcelConfig::Instance().skill.Data) {
        // A prerequisite of 0 marks a starting skill, and the hero column must match the enum name
        // exactly.
        if (row.prerequisite == 0 && row.hero == EnumName(characterType)) AddToPool(row);
    }
}

void AbilityManager::InitExtendAbilities(int abilityId) {
    for (const Skill_Entity& row : ExcelConfig::Instance().skill.Data) {
        if (row.prerequisite == abilityId) AddToPool(row);
    }
}

void AbilityManager::AddToPool(const Skill_Entity& row) {
    const Ref<AbilityData> skill = CreateAbility(row.skill_script);
    if (!skill) {
        Log::Warning("Invalid ability type: {}", row.skill_script);
        return;
    }
    skill->id = row.id;
    skill->rarity = row.rarity;
    abilityDatas.push_back(skill);
}

Ref<AbilityData> AbilityManager::CreateAbility(std::string_view className) {
    auto skill = AbilityRegistry::Create(className);
    if (!skill) return {};
    // The skill stays at its address when the vector grows, so earlier references hold.
    return *m_skills.emplace_back(std::move(skill));
}

void AbilityManager::RemoveAbilityData(const AbilityData& data) {
    // Matches by class, not by id, so a second row of that class can still be offered.
    const auto entry = std::find_if(abilityDatas.begin(), abilityDatas.end(),
                                    [&](const auto& skill) { return skill->IsSameSkill(data); });
    if (entry != abilityDatas.end()) abilityDatas.erase(entry);
}

void AbilityManager::DrawOffer() {
    choosingAbilities.clear();
    std::vector<Ref<AbilityData>> candidates = abilityDatas;
    while (std::ssize(choosingAbilities) < OfferSize && !candidates.empty()) {
        const Ref<AbilityData> pick = DrawOne(candidates);
        choosingAbilities.push_back(pick);
        // Copies of one class each add to its chance, but once one is picked they all leave the
        // candidates.
        std::erase_if(candidates, [&](const auto& skill) { return skill->IsSameSkill(*pick); });
    }
}

Ref<AbilityData> AbilityManager::DrawOne(const std::vector<Ref<AbilityData>>& candidates) const {
    int total = 0;
    // A rarity outside 0 to 5 makes at() throw.
    for (const auto& skill : candidates) total += skillWeights.at(skill->rarity);
    int ticket = Random::Range(0, total);
    for (const auto& skill : candidates) {
        // Weights 10, 7 and 4 add up to 21. A ticket of 12 becomes 2, then -5, so the second skill
        // is drawn.
        ticket -= skillWeights.at(skill->rarity);
        if (ticket < 0) return skill;
    }
    return candidates.front();  // None has any weight.
}

void AbilityManager::ShowAbilities() {
    DrawOffer();
    // Only a choice closes the page, so it must never open without a card.
    if (choosingAbilities.empty()) return;
    if (const auto page = Corvane::UIController::GetPage<View_LevelUpPage>()) page->Init(choosingAbilities);
}
