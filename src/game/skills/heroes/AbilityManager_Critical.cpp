/*
 * Hands the weapon the rates of two skills: 收割 sets a health rate and a damage rate, 斩杀 a health
 * rate alone.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/CriticalSkills.h"

using namespace Engine;

void AbilityManager_Critical::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Critical_收割>()) {
        weapon->SetMowDownHpRate(skill->MowDownHpRate);
        weapon->SetMowDownDamageRate(skill->MowDownDamageRate);
        Log::Info("收割");
    }
    if (const auto* skill = data.As<AbilityData_Critical_斩杀>()) {
        weapon->SetSlayHpRate(skill->SlayHpRate);
        Log::Info("斩杀");
    }
}
