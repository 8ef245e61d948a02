#pragma once

#include <string_view>

#include "engine/core/Component.h"

class AbilityData;
struct Skill_Entity;

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

/// One card of the `View_LevelUpPage`.
///
/// A child carries a `CanvasGroup` and an `Animator` that runs in real time. For every rarity N from 0 to 5
/// it has the clips "card_idle_N" (waiting to be revealed), "card_show_N" (the reveal, which must fade the
/// group back in), "card_out_N" (not chosen) and "card_choose_N" (chosen; the page closes after 0.7 s).
class Item_CardSkill : public Engine::Component {
public:
    Engine::Ref<Engine::Button> card_btn;
    /// Shows "Role_" and the row's hero from the full-card icons, "Role_None" included.
    Engine::Ref<Engine::Image> skillIcon;
    Engine::Ref<Engine::Text> skillName;
    Engine::Ref<Engine::Text> skillDesc;
    Engine::Ref<Engine::Animator> animator;  ///< Found among the children if not set, with `canvasGroup`.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    int rarity = 0;

    /// Takes a skill, and stays invisible until `Show`.
    void Init(Engine::Ref<AbilityData> skill);
    void Show();
    void Idle();
    void Hide();

    /// From now on a tap chooses this card.
    void AddButtonEvent();
    void RemoveButtonEvents() const;
    void ChooseSkillCard();

    Engine::Ref<AbilityData> ShownSkill() const { return abilityData; }

private:
    Engine::Routine PlayCue();
    void FindAnimator();
    void Trigger(std::string_view pose);
    void ShowRow(std::string_view className);

    Engine::Ref<AbilityData> abilityData;
    const Skill_Entity* skill_Entity = nullptr;
};
