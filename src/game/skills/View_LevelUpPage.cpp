/*
 * Runs the level-up offer from the first card shown to the skill being handed out. `Init` opens
 * the page, fills the cards and starts `Reveal`, which locks taps, shows the cards one by one and
 * unlocks them at the end. A reroll asks `AbilityManager` for a new offer; a choice locks the
 * cards again, gives the skill to the units and updates the pool. After a choice the page stays
 * open until the chosen card's own routine hides it.
 */
#include "game/skills/View_LevelUpPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/data/BaseData.h"
#include "game/data/DataConfig.h"
#include "game/data/GameData.h"
#include "game/data/NewAudioController.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/skills/Item_CardSkill.h"
#include "orra/common/Tools.h"

using namespace Engine;
using Corvane::UIController;

namespace {

// In real time.
constexpr float SecondsPerCard = 0.2F;
constexpr float SecondsToSettle = 0.4F;

// Passes the same skill reference to each matching unit and does not make a skill per unit. For an
// Archer skill the tiles of other types are passed over; for `RoleType::None` no tile is.
void GiveToUnits(Ref<AbilityData> skill) {
    const RoleType hero = skill->CharacterType();
    for (const auto& [type, tile] : BuildingManager::Instance().BuildingDic()) {
        if (hero != RoleType::None && hero != type) continue;
        for (const auto& unit : tile->RoleEntites()) unit->AbilityManager()->AddAbility(skill, true);
    }
}

}  // namespace

void View_LevelUpPage::Initialise() {
    item_CardSkills = cardGroup->GetAllInChildren<Item_CardSkill>(Inactive::Include);
    // Set here and not in `Init`, so the count carries over from one offer to the next.
    m_leftRerollTimes = BaseData::RerollTimes;
    Orra::Common::Tools::AddButtonEvent(m_btnReroll, Bind<&View_LevelUpPage::Reroll>(this));
    m_btnReroll->SetActive(CanReroll());
    RefreshRerollText();
}

void View_LevelUpPage::PlayShowAnimation() {
    // The hold is taken in the page's name, so `PlayHideAnimation` has to release it with the same
    // object.
    GameSpeed::Hold(*this);
    UIController::OnPageOpened(*this);
}

void View_LevelUpPage::PlayHideAnimation() {
    GameSpeed::Release(*this);
    UIController::OnPageClosed(*this);
}

void View_LevelUpPage::Init(const std::vector<Ref<AbilityData>>& abilityDatas) {
    UIController::ShowPage<View_LevelUpPage>();
    if (Cue_Show) Cue_Show->Play();
    for (std::size_t i = 0; i < item_CardSkills.size(); ++i) {
        if (i < abilityDatas.size()) {
            item_CardSkills[i]->Init(abilityDatas[i]);
        } else {
            // `Reveal` skips cards switched off here. Skills beyond the number of cards are not
            // shown: with three cards, a fourth skill is ignored.
            item_CardSkills[i]->Object().SetActive(false);
        }
    }
    // An earlier reveal left running would go on firing triggers and adding button listeners on
    // the new offer's cards.
    m_reveal.Stop();
    m_reveal = StartRoutine(Reveal());
}

// With three active cards the waits are 3 × 0.2 s plus 0.4 s, so taps count after about 1 s; with
// a single active card, after about 0.6 s.
Routine View_LevelUpPage::Reveal() {
    const AudioData& sounds = DataConfig::AudioData();
    NewAudioController::PlayUI(sounds.Game_Skill_Roll, true);
    LockCards();
    // Starts at the second card, since the loop below shows the first one without a wait.
    for (std::size_t i = 1; i < item_CardSkills.size(); ++i) item_CardSkills[i]->Idle();

    for (const auto& card : item_CardSkills) {
        if (!card->Object().IsActive()) continue;
        card->Show();
        co_await RealSeconds(SecondsPerCard);
        NewAudioController::PlayUI(sounds.Game_Skill_Show);
    }
    co_await RealSeconds(SecondsToSettle);

    NewAudioController::StopAudio(sounds.Game_Skill_Roll);
    for (const auto& card : item_CardSkills) card->AddButtonEvent();
    m_btnReroll->SetActive(CanReroll());
}

// The reroll button goes too: after a choice it would spend a reroll on a page that is about to close.
void View_LevelUpPage::LockCards() const {
    for (const auto& card : item_CardSkills) card->RemoveButtonEvents();
    m_btnReroll->SetActive(false);
}

void View_LevelUpPage::Reroll() {
    if (m_leftRerollTimes <= 0) return;
    NewAudioController::ClickBtn();
    // Spent before the new offer is asked for, so that the check at the end of its reveal sees the
    // new count: the last reroll takes 1 to 0, and the button stays off.
    --m_leftRerollTimes;
    RefreshRerollText();
    AbilityManager::Instance().ShowAbilities();
}

bool View_LevelUpPage::CanReroll() const {
    return m_leftRerollTimes > 0 && GameData::Level() >= BaseData::RerollActiveLevel;
}

void View_LevelUpPage::RefreshRerollText() const {
    m_txtReroll->SetText(Fmt("Reroll {0}/{1}", m_leftRerollTimes, BaseData::RerollTimes));
}

void View_LevelUpPage::ChooseSkillCard(Item_CardSkill& item_CardSkill, Ref<AbilityData> abilityData) {
    NewAudioController::PlayUI(DataConfig::AudioData().Game_Skill_Select);
    for (const auto& card : item_CardSkills) {
        // The chosen card is left out because it plays its own "choose" clip.
        if (card.Get() != &item_CardSkill) card->Hide();
    }
    // Locked before the skill is given out, so a second tap cannot hand out another one.
    LockCards();
    GiveToUnits(abilityData);

    AbilityManager& pool = AbilityManager::Instance();
    // The skill leaves the pool and joins the active list before `InitExtendAbilities` gets its
    // id, so that call already finds it among the active ones.
    pool.RemoveAbilityData(*abilityData);
    pool.activedAbilities.push_back(abilityData);
    pool.InitExtendAbilities(abilityData->id);
}

void View_LevelUpPage::ChooseHeroCard(Item_CardSkill& /*item_CardSkill*/, RoleType /*characterType*/) { LockCards(); }
