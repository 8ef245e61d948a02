#pragma once

#include <vector>

#include "corvane/pages/UIPage.h"
#include "engine/core/SceneObject.h"
#include "game/data/RoleType.h"

class AbilityData;
class Item_CardSkill;

namespace Engine {
class Cue;
class Text;
}  // namespace Engine

/// Shows an offer of up to three skill cards and hands out the chosen one. The battle stands still while it
/// is open, and only a choice closes it.
class View_LevelUpPage : public Corvane::UIPage {
public:
    Engine::ObjectRef m_btnReroll;  ///< Carries a graphic to tap; the page makes it a button.
    Engine::Ref<Engine::Text> m_txtReroll;
    Engine::Ref<Engine::Cue> Cue_Show;  ///< Optional; in real time. Played for every offer.
    Engine::ObjectRef cardGroup;        ///< Holds three `Item_CardSkill`s.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Opens the page if need be, and reveals the offer.
    void Init(const std::vector<Engine::Ref<AbilityData>>& abilityDatas);
    void Reroll();
    /// Gives the skill to every unit of its hero, or to all units when it has none, and updates the pool.
    void ChooseSkillCard(Item_CardSkill& item_CardSkill, Engine::Ref<AbilityData> abilityData);
    void ChooseHeroCard(Item_CardSkill& item_CardSkill, RoleType characterType);

    const std::vector<Engine::Ref<Item_CardSkill>>& Cards() const { return item_CardSkills; }

private:
    Engine::Routine Reveal();
    void LockCards() const;
    bool CanReroll() const;
    void RefreshRerollText() const;

    std::vector<Engine::Ref<Item_CardSkill>> item_CardSkills;
    int m_leftRerollTimes = 0;  ///< For the whole battle.
    Engine::RoutineHandle m_reveal;
};
