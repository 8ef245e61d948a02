#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Names.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/HeroDisplay.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/data/TableLoader.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/AbilityData.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "orra/common/IconManager.h"
#include "support/BattleTest.h"

using namespace Engine;
using Corvane::UIController;

namespace {

class BattlePagesTest : public BattleTest {
protected:
    static Ref<AbilityData> SkillOf(const Skill_Entity& row, int rarity) {
        const Ref<AbilityData> skill = AbilityManager::Instance().CreateAbility(row.skill_script);
        skill->id = row.id;
        skill->rarity = rarity;
        return skill;
    }

    static void OfferThreeSkills(int rarity = 1) {
        const auto& rows = Tables::Current().skill.Data;
        PageOf<View_LevelUpPage>().Init({SkillOf(rows[0], rarity), SkillOf(rows[1], rarity), SkillOf(rows[2], rarity)});
    }

    static bool IsOnScreen(const Rect& area) {
        const Vec2 screen{Screen::Current().width, Screen::Current().height};
        return area.x >= 0 && area.y >= 0 && area.Max().x <= screen.x && area.Max().y <= screen.y;
    }

    static void ExpectTextsFit(const Component& part) {
        for (const Ref<Text>& text : part.Object().GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_TRUE(IsOnScreen(text->Rectangle().ScreenRect())) << text->GetText();
        }
    }

    /// Once it has come to rest, the page can be read, and each of its buttons can be touched.
    void ExpectUsable(const Corvane::UIPage& page) {
        SCOPED_TRACE(page.Object().Name());
        Run(1.5F);
        ExpectTextsFit(page);
        for (const Ref<Button>& button : page.Object().GetAllInChildren<Button>()) {
            const SceneObject& control = button->Object();
            const Vec2 target = button->Rectangle().Size() - control.Get<Graphic>()->raycastInsets.Total();
            EXPECT_GE(std::min(target.x, target.y), 120) << control.Name();
            EXPECT_TRUE(IsReachable(control)) << control.Name();
            EXPECT_TRUE(IsOnScreen(button->Rectangle().ScreenRect())) << control.Name();
        }
    }

    template <class Page>
    void ExpectUsableAndClose() {
        UIController::ShowPage<Page>();
        ExpectUsable(PageOf<Page>());
        UIController::HidePage<Page>();
    }
};

TEST_F(BattlePagesTest, EveryPageCanBeReadAndTouchedOnEveryShapeOfScreen) {
    ReachMap(3);  // For the reroll button.
    OpenGame();
    PlaceHero(RoleType::Archer);
    Hud().AddSiliver(99999);
    Hud().UpdateWaveInfo(15, 15);
    // A window wider than 3:4 gets a box of its middle.
    for (const Vec2i size :
         {Vec2i{360, 640}, {540, 960}, {540, 1200}, {900, 1200}, Letterbox::Inside({1600, 900}).size}) {
        SCOPED_TRACE(Fmt("{} x {}", size.x, size.y));
        Screen::Current().width = size.x;
        Screen::Current().height = size.y;
        ExpectUsable(Hud());
        PageOf<View_RevelationSkillPage>().Init(RoleType::Archer, 3);
        ExpectUsableAndClose<View_RevelationSkillPage>();
        OfferThreeSkills();
        ExpectUsableAndClose<View_LevelUpPage>();
        ExpectUsableAndClose<View_SettingPage>();
        ExpectUsableAndClose<View_SettlementWinPage>();
        ExpectUsableAndClose<View_SettlementLosePage>();
    }
}

TEST_F(BattlePagesTest, EverySkillFitsItsCardAndHasAPicture) {
    OpenGame();
    OfferThreeSkills();
    Run(1.5F);
    Item_CardSkill& card = *PageOf<View_LevelUpPage>().Cards().front();
    for (const Skill_Entity& row : Tables::Current().skill.Data) {
        card.Init(SkillOf(row, row.rarity));
        ExpectTextsFit(card);
        EXPECT_TRUE(card.skillIcon->sprite) << row.name;
    }
}

TEST_F(BattlePagesTest, EveryDialogueAndEveryHeroOfTheCampaignFitsItsBox) {
    OpenGame();
    UI_GameRoleCard& card = Hud().RoleCard();
    card.Init(PlaceHero(RoleType::Archer));
    Run(0.5F);
    for (const Hero_Entity& hero : LoadTables(Application::Current().assetFolder / "tables").hero.Data) {
        card.m_name->SetText(hero.name);
        card.m_desc->SetText(hero.desc);
        ExpectTextsFit(card);
    }

    const GuideManager& guides = GuideManager::Instance();
    for (const std::string& words :
         {guides.k_FirstBuyDialogue1, guides.k_FirstBuyDialogue2, guides.k_SecondBuyDialogue,
          guides.k_FirstUpgradeDialogue, guides.k_GetNewHeroDialogue, guides.k_GetProgressRewardDialogue,
          guides.k_StartBattleDialogue, guides.k_FifthHeroDialogue}) {
        PageOf<View_TutorialPage>().ShowDialogue(words);
        Run(0.5F);
        ExpectTextsFit(PageOf<View_TutorialPage>());
    }
}

// The same three cards serve every offer, so each must shed the look and the pose of the one before.
TEST_F(BattlePagesTest, CardsOfEveryRarityAreRevealedAndLeaveWhileTheGameIsPaused) {
    OpenGame();
    const auto& cards = PageOf<View_LevelUpPage>().Cards();
    std::vector<Colour> colours;
    for (int rarity = 0; rarity <= 5; ++rarity) {
        SCOPED_TRACE(rarity);
        OfferThreeSkills(rarity);
        Run(1.2F);
        EXPECT_EQ(Time::Scale(), 0);
        for (const Ref<Item_CardSkill>& card : cards) {
            const SceneObject& body = card->animator->Object();
            EXPECT_EQ(card->canvasGroup->alpha, 1);
            EXPECT_TRUE(Near(body.LocalScale(), {1, 1, 1}));
            EXPECT_TRUE(Near(body.LocalPosition(), {}));
            EXPECT_FALSE(body.Find("Back")->IsActive());
            EXPECT_EQ(body.GetAllInChildren<Text>().size(), 3) << "the name, the description and one rarity";
        }
        const Colour colour = cards[0]->Object().Find("Body/Frame")->Get<Image>()->colour;
        EXPECT_EQ(std::ranges::count(colours, colour), 0);
        colours.push_back(colour);

        TapOn(cards[rarity % 3]->Object());
        Run(0.4F);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->canvasGroup->alpha, i == rarity % 3 ? 1 : 0);
        EXPECT_TRUE(RunUntil([] { return !IsOpen<View_LevelUpPage>(); }, 1));
    }
}

TEST_F(BattlePagesTest, TheIconSetsHoldEveryNameThatPagesAskFor) {
    OpenGame();
    const IconManager& icons = IconManager::Instance();
    for (const RoleType hero : EnumValues<RoleType>()) {
        if (hero == RoleType::None) continue;
        for (const int level : {1, 2, 3}) EXPECT_TRUE(HeroDisplay::Portrait(hero, level));
        EXPECT_TRUE(icons.CharacterRectCardIconDic.ValueOrDefault(Fmt("{}_Character", EnumName(hero))));
    }
    EXPECT_EQ(icons.UpgradeCardIconDic.Count(), 8);
    EXPECT_EQ(icons.SkillRarityIconDic.Count(), 4);
    for (const auto* set : {&icons.CharacterFullCardIcon, &icons.UpgradeCardIcon, &icons.SkillRarityIcon}) {
        for (const Sprite& sprite : *set) EXPECT_NO_THROW(sprite.Check());
    }
}

// Seen on a phone held at arm's length, with the eyes on the fight: the life swells, the loss stands out in large
// type, and the crystal swells and is knocked aside.
TEST_F(BattlePagesTest, ACrystalHitCanBeSeenAtAGlanceOnAPhone) {
    OpenGame();
    Screen::Current().width = 540;
    Screen::Current().height = 960;
    Run(0.5F);
    const SceneObject& life = Hud().m_txtBaseHealth->Object();
    const Text& loss = *Hud().m_txtDamage;
    const SceneObject& jewel = *PlayerBase::Instance().Object().Find("Body");
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreen(jewel.Position())); };
    const Vec2 rest = onScreen();

    PlayerBase::Instance().TakeDamage(1);
    float lifeScale = 1;
    float jewelScale = 1;
    float jolt = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        lifeScale = std::max(lifeScale, life.LocalScale().x);
        jewelScale = std::max(jewelScale, jewel.LocalScale().x);
        jolt = std::max(jolt, Distance(onScreen(), rest));
    }
    // Half a second on, when it has stopped popping.
    EXPECT_EQ(loss.GetText(), "-1");
    EXPECT_EQ(loss.colour.a, 1);
    EXPECT_GE(loss.TextSize().y * loss.Object().WorldScale().y, 960 / 20) << "pixels";
    EXPECT_GE(lifeScale, 1.2F);
    EXPECT_GE(jewelScale, 1.2F);
    EXPECT_GE(jolt, 5) << "pixels";
}

TEST_F(BattlePagesTest, OnlyTheControlsTakeThePointerFromTheField) {
    OpenGame();
    Hud().RoleCard().Init(PlaceHero(RoleType::Archer));
    Hud().m_objBoss->SetActive(true);
    Hud().ShowBossTip();
    PageOf<View_TutorialPage>().DragFinger()->SetActive(true);
    Step(30);

    const std::vector<ObjectRef> controls{Hud().m_btnStop,    Hud().m_btnTimeSpeed,  Hud().BuyBtnObj(),
                                          Hud().m_buyBtnGrey, Hud().UpgradeBtnObj(), Hud().m_upgradeBtnGrey};
    for (int x = 0; x < Screen::Current().width; x += 15) {
        for (int y = 0; y < Screen::Current().height; y += 15) {
            for (const ObjectRef& hit : Pointer::UiAt({x, y}))
                ASSERT_EQ(std::ranges::count(controls, hit), 1) << hit->Name();
        }
    }
}

TEST_F(BattlePagesTest, AGuideLetsThroughItsHighlightAndADialogueNothing) {
    OpenGame();
    auto& overlay = PageOf<View_TutorialPage>();
    overlay.ShowFingerAndMask(Hud().m_btnStop->Position(), 200, false);
    EXPECT_TRUE(IsReachable(*Hud().m_btnStop));
    EXPECT_FALSE(IsReachable(*Hud().m_btnTimeSpeed));
    EXPECT_FALSE(IsReachable(Tile(0).Object()));

    overlay.HideAllGuide();
    overlay.ShowDialogue("Hello");
    Run(0.3F);
    Tap(ScreenPoint(*Hud().m_btnStop));  // Where the hidden square still lies.
    EXPECT_FALSE(overlay.IsWaitDialogue());
    EXPECT_FALSE(IsOpen<View_SettingPage>());
}

TEST_F(BattlePagesTest, PagesThatPauseCanBeAnsweredOverAGuideAndOverTheResult) {
    OpenGame();
    PageOf<View_TutorialPage>().ShowFingerAndMask({}, 200, false);
    UIController::ShowPage<View_SettingPage>();
    PageOf<View_RevelationSkillPage>().Init(RoleType::Archer, 2);
    OfferThreeSkills();
    LevelManager::Instance().OnLevelWin();
    Run(1.5F);

    TapOn(*PageOf<View_SettingPage>().m_btnClose);
    TapOn(*PageOf<View_RevelationSkillPage>().btn_Close);
    TapOn(PageOf<View_LevelUpPage>().Cards().front()->Object());
    TapOn(*PageOf<View_SettlementWinPage>().m_btnContinue);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 3));
}

}  // namespace
