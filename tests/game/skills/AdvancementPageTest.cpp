/*
 * Checks the page that announces a hero's next level: first the attack and cooldown it computes,
 * then the portraits and texts it shows. Both tests read the Archer row set by the fixture, and
 * both store the attribute data anew, because GameData holds it outside the test object.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/data/GameData.h"
#include "orra/common/IconManager.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

class AdvancementPageTest : public BattleTest {
protected:
    AdvancementPageTest() {
        Hero_Entity& row = Row(RoleType::Archer);
        row.atk1 = 10;
        row.atk2 = 20;
        row.atk3 = 40;
        row.cd1 = 3;
        row.cd2 = 2;
        row.cd3 = 1.5F;
    }

    static Sprite FullCard(const std::string& name) {
        return IconManager::Instance().CharacterFullCardIconDic.ValueOrDefault(name);
    }
};

TEST_F(AdvancementPageTest, TheEnhancedFactorOfLevelOneCarriesOverToTheHigherLevels) {
    struct Case {
        int level;
        HeroStats plain, enhanced;
    };
    // Level 4 has no numbers of its own and yields the plain ones of level 1, even with a record
    // stored.
    for (const Case& each : {Case{1, {10, 3}, {15, 3}}, Case{2, {20, 2}, {30, 2}}, Case{3, {40, 1.5F}, {60, 1.5F}},
                             Case{4, {10, 3}, {10, 3}}}) {
        // Removes the record left by the round before, which would otherwise raise the plain
        // numbers.
        GameData::SetAttributeData({});
        const HeroStats plain = View_RevelationSkillPage::GetData(RoleType::Archer, each.level);
        EXPECT_EQ(plain.attack, each.plain.attack) << each.level;
        EXPECT_EQ(plain.cooldown, each.plain.cooldown) << each.level;

        // The record lifts only the first attack, from 10 to 15. The factor 15 / 10 = 1.5 then
        // turns 20 into 30 and 40 into 60, while the cooldowns stay.
        GameData::SetAttributeData({{static_cast<int>(RoleType::Archer), {.lv = 2, .atk1 = 15}}});
        const HeroStats enhanced = View_RevelationSkillPage::GetData(RoleType::Archer, each.level);
        EXPECT_FLOAT_EQ(enhanced.attack, each.enhanced.attack) << each.level;
        EXPECT_EQ(enhanced.cooldown, each.enhanced.cooldown) << each.level;
    }
}

TEST_F(AdvancementPageTest, ItShowsTheOldAndTheNewLevelsPortraitAndNumbers) {
    GameData::SetAttributeData({});
    OpenGame();
    auto& page = PageOf<View_RevelationSkillPage>();
    // Portraits that are missing or alike could let the comparisons below pass for nothing.
    ASSERT_TRUE(FullCard("LV3_Role_Archer"));
    ASSERT_NE(FullCard("Role_Archer"), FullCard("LV2_Role_Archer"));

    // Init takes the level to be reached, so icon1 and atk1 belong to level 1.
    page.Init(RoleType::Archer, 2);
    EXPECT_EQ(page.txt_title->GetText(), "Hero Advancement");
    EXPECT_EQ(page.icon1->sprite, FullCard("Role_Archer"));
    EXPECT_EQ(page.icon2->sprite, FullCard("LV2_Role_Archer"));
    EXPECT_EQ(page.atk1->GetText(), "10");
    EXPECT_EQ(page.cd2->GetText(), "2.0");
    page.ClosePanel();

    page.Init(RoleType::Archer, 3);
    EXPECT_EQ(page.icon1->sprite, FullCard("LV2_Role_Archer"));
    EXPECT_EQ(page.icon2->sprite, FullCard("LV3_Role_Archer"));
    EXPECT_EQ(page.atk2->GetText(), "40");
    EXPECT_EQ(page.cd2->GetText(), "1.5");
    EXPECT_TRUE(page.IsPageDisplayed());
}

}  // namespace
