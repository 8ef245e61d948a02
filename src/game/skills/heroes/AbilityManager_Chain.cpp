/*
 * Switches on the weapon's lightning and hands it the attack multiplier; the ricochet skill gets
 * just a log line here.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/ChainSkills.h"

using namespace Engine;

void AbilityManager_Chain::ApplyHeroStep(const AbilityData& data) {
    if (data.As<AbilityData_Chain_弹射>()) {
        Log::Info("弹射");
    }
    if (const auto* skill = data.As<AbilityData_Chain_落雷>()) {
        weapon->EnableLightning();
        weapon->SetLightningAtkMult(skill->LightningAtkMult);
        Log::Info("落雷");
    }
}
