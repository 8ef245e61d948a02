/*
 * Shows one skill on a card and passes a tap on it back to the page. `Init` fills the card while
 * it is invisible, the pose methods fire animator triggers that depend on the skill's rarity, and
 * `AddButtonEvent` makes the card answer taps. A choice starts the closing routine and then hands
 * the skill to `View_LevelUpPage`.
 */
#include "game/skills/Item_CardSkill.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/skills/AbilityData.h"
#include "game/skills/View_LevelUpPage.h"
#include "orra/common/IconManager.h"

using namespace Engine;
using Corvane::UIController;

void Item_CardSkill::Init(Ref<AbilityData> skill) {
    FindAnimator();
    animator->ResetAllTriggers();  // A card that sat out an offer has been keeping that offer's.
    abilityData = skill;
    rarity = skill->rarity;
    // Made transparent before it is activated, so the card cannot flash up ahead of its reveal.
    canvasGroup->alpha = 0;
    Object().SetActive(true);
    ShowRow(skill->ClassName());
}

void Item_CardSkill::FindAnimator() {
    // `Init` looks before it activates the card, and the page also idles cards that it left
    // inactive, so the search has to include inactive children.
    if (!animator) animator = Object().GetInChildren<Animator>(Inactive::Include);
    if (!canvasGroup) canvasGroup = animator->Object().Get<CanvasGroup>();
}

void Item_CardSkill::ShowRow(std::string_view className) {
    const auto& rows = ExcelConfig::Instance().skill.Data;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& it) { return it.skill_script == className; });
    // Points into the configuration's own rows, so it holds only as long as those rows stay in
    // place. Null means no row: the card then shows the class name, an empty description and the
    // icon of the skill's hero type.
    skill_Entity = row == rows.end() ? nullptr : &*row;
    if (!skill_Entity) Log::Warning("请检查技能 {}", className);

    const std::string hero = skill_Entity ? skill_Entity->hero : std::string(EnumName(abilityData->CharacterType()));
    skillIcon->sprite = IconManager::Instance().CharacterFullCardIconDic.ValueOrDefault("Role_" + hero);
    skillName->SetText(skill_Entity ? skill_Entity->name : std::string(className));
    skillDesc->SetText(skill_Entity ? skill_Entity->desc : std::string());
}

void Item_CardSkill::Show() { Trigger("show"); }

void Item_CardSkill::Idle() { Trigger("idle"); }

void Item_CardSkill::Hide() { Trigger("out"); }

void Item_CardSkill::Trigger(std::string_view pose) {
    FindAnimator();
    // Pose "show" with rarity 3 gives the trigger "card_show_3".
    animator->SetTrigger(Fmt("card_{}_{}", pose, rarity));
}

void Item_CardSkill::AddButtonEvent() {
    // Adds to the listeners already there. The page clears them before each reveal; otherwise one
    // tap would choose twice.
    card_btn->onClick.Add(Bind<&Item_CardSkill::ChooseSkillCard>(this));
    skillName->Object().SetActive(true);
}

void Item_CardSkill::RemoveButtonEvents() const { card_btn->onClick.Clear(); }

void Item_CardSkill::ChooseSkillCard() {
    StartRoutine(PlayCue());  // First, so that even a skill that fails cannot leave the page open for good.
    UIController::GetPage<View_LevelUpPage>()->ChooseSkillCard(*this, abilityData);
}

Routine Item_CardSkill::PlayCue() {
    constexpr float ChoiceSeconds = 0.7F;
    Trigger("choose");
    // Counted in real time, because the battle is held while the page is open.
    co_await RealSeconds(ChoiceSeconds);
    co_await NextFrame();
    UIController::HidePage<View_LevelUpPage>();
}
