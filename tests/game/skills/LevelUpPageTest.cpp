/*
 * Drives the card page from the offer to the choice, on a hand-built canvas without a battle.
 * AbilityManager draws the cards from its pool and opens the page, which stops the game time; a
 * choice moves the skill to the active ones, lets its follow-up into the pool and gives the time
 * back. The tests step through the reveal and the closing with Run, since clicks count only
 * between the two.
 */
#include "corvane/pages/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/data/BaseData.h"
#include "game/data/GameData.h"
#include "game/data/TableLoader.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// The animator sits on the face, a child of the card, while the button is on the card itself.
void BuildCard(SceneObject& object) {
    auto& card = object.Add<Item_CardSkill>();
    card.card_btn = object.Add<Button>();
    SceneObject& face = object.AddChild("Face");
    face.Add<CanvasGroup>();
    auto& animator = face.Add<Animator>();
    // Gives a clip to every pair of pose and rarity, 4 x 6 = 24 in all, named like card_show_0.
    for (const char* pose : {"idle", "show", "out", "choose"}) {
        for (int rarity = 0; rarity <= 5; ++rarity) animator.clips.push_back({.name = Fmt("card_{}_{}", pose, rarity)});
    }
    card.skillIcon = face.AddChild("Icon").Add<Image>();
    card.skillName = face.AddChild("Name").Add<Text>();
    card.skillDesc = face.AddChild("Description").Add<Text>();
}

void BuildPage(SceneObject& object) {
    object.Add<Canvas>();
    object.Add<Raycaster>();
    auto& page = object.Add<View_LevelUpPage>();
    page.m_btnReroll = object.AddChild("Reroll");
    page.m_txtReroll = page.m_btnReroll->AddChild("Label").Add<Text>();
    page.cardGroup = object.AddChild("Cards");
    for (int i = 0; i < 3; ++i) page.cardGroup->BuildChild("Card", BuildCard);
}

/// The page on an empty board, with a pool of two skills of which the first has a follow-up.
class LevelUpPageTest : public EngineTest {
protected:
    // The tables are loaded first, so that the rows below replace the skills read from disk.
    // Levels are then won one by one until rerolls are unlocked, unless the test wants a new
    // player.
    explicit LevelUpPageTest(bool rerollUnlocked = true) {
        Tables::Current() = LoadTables(Application::Current().assetFolder / "tables");
        Tables::Current().skill.Data = {{1, "Archer", 0, 1, "AbilityData_Archer_攻击", "Attack"},
                                        {2, "Archer", 0, 0, "AbilityData_Archer_散射", "Scatter"},
                                        {3, "None", 1, 1, "AbilityData_Common_攻击间隔", "Cooldown"}};
        GameData::Init();
        while (rerollUnlocked && GameData::Level() < BaseData::RerollActiveLevel) GameData::LevelWin(1, 10);

        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        page = canvas.BuildChild("LevelUp", BuildPage).Get<View_LevelUpPage>();
        auto& controller = canvas.Add<Corvane::UIController>();
        controller.Initialise();
        controller.InitialisePages();
    }

    static void Offer() {
        AbilityManager::Instance().InitAbilities(RoleType::Archer);
        AbilityManager::Instance().ShowAbilities();
    }

    // Calls the handler directly, past any raycast, so a locked card has to refuse the click by
    // itself.
    void Click(int card) const { page->Cards()[card]->card_btn->onClick(); }

    Ref<View_LevelUpPage> page;
};

TEST_F(LevelUpPageTest, AnEmptyPoolOpensNothing) {
    // InitAbilities has not run, so there is nothing to offer, and the time must not stop either.
    AbilityManager::Instance().ShowAbilities();
    EXPECT_FALSE(page->IsPageDisplayed());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelUpPageTest, OneCardIsChosenAfterTheRevealAndTheBattleResumesAtItsSpeed) {
    GameSpeed::Choose(2);
    Offer();
    const AbilityManager& pool = AbilityManager::Instance();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(page->Cards()[0]->skillName->GetText(), "Attack");
    // Two skills fill two of the three cards, and the third is hidden.
    EXPECT_FALSE(page->Cards()[2]->Object().IsActive());

    // The reveal locks the cards: a click after 0.7 s is lost, one after 0.9 s counts. It moves on
    // although the time scale is 0.
    Run(0.7F);
    Click(0);
    EXPECT_TRUE(pool.activedAbilities.empty());

    Run(0.2F);
    EXPECT_TRUE(page->m_btnReroll->IsActive());
    Click(0);
    // The first click closes the choice, so the second card adds nothing.
    Click(1);
    EXPECT_EQ(pool.activedAbilities.size(), 1U);
    // Skill 1 has left the pool and its follow-up 3 has joined at the back, which makes 2 and 3.
    ASSERT_EQ(pool.abilityDatas.size(), 2U);
    EXPECT_EQ(pool.abilityDatas.back()->id, 3);
    EXPECT_FALSE(page->m_btnReroll->IsActive());

    // The page still holds the battle 0.6 s after the choice. By 0.8 s it has closed and restored
    // the chosen speed of 2, not the default of 1.
    Run(0.6F);
    EXPECT_EQ(Time::Scale(), 0);
    Run(0.2F);
    EXPECT_FALSE(page->IsPageDisplayed());
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(LevelUpPageTest, RerollsLockTheCardsAndRunOut) {
    Offer();
    for (int left = BaseData::RerollTimes - 1; left >= 0; --left) {
        // Waits out the reveal, which each reroll starts again; the button is back only after it.
        Run(1);
        ASSERT_TRUE(page->m_btnReroll->IsActive());
        page->m_btnReroll->Get<Button>()->onClick();
        // Comes right after the reroll, while the new cards are locked. The check after the loop
        // proves that none of these clicks took a skill.
        Click(0);
        EXPECT_EQ(page->m_txtReroll->GetText(), Fmt("Reroll {}/3", left));
    }
    Run(1);
    EXPECT_FALSE(page->m_btnReroll->IsActive());
    EXPECT_TRUE(AbilityManager::Instance().activedAbilities.empty());
}

TEST_F(LevelUpPageTest, ASkillWithoutARowShowsItsClassName) {
    // Init is called with a card of its own, past the pool, because a skill without a row is never
    // drawn from the table.
    page->Init({AbilityManager::Instance().CreateAbility("AbilityData_Archer_流血")});
    EXPECT_EQ(page->Cards()[0]->skillName->GetText(), "AbilityData_Archer_流血");
    EXPECT_TRUE(Logged("请检查技能 AbilityData_Archer_流血"));
}

/// A player who has not yet won the maps that unlock rerolls.
class NewPlayerLevelUpPageTest : public LevelUpPageTest {
protected:
    NewPlayerLevelUpPageTest() : LevelUpPageTest(false) {}
};

TEST_F(NewPlayerLevelUpPageTest, TheRerollButtonNeverShowsThoughTheCounterIsSet) {
    ASSERT_LT(GameData::Level(), BaseData::RerollActiveLevel);
    Offer();
    EXPECT_FALSE(page->m_btnReroll->IsActive());
    // Past the reveal, when an unlocked button would be showing.
    Run(1);
    EXPECT_FALSE(page->m_btnReroll->IsActive());
    EXPECT_EQ(page->m_txtReroll->GetText(), "Reroll 3/3");
}

}  // namespace
