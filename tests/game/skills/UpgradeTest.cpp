#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "support/BattleTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The Upgrade button, with 215 silver and three skills that each lead to the next.
class UpgradeTest : public BattleTest {
protected:
    UpgradeTest() {
        Tables::Current().skill.Data = {{1, "Archer", 0, 1, "AbilityData_Archer_攻击"},
                                        {2, "None", 1, 1, "AbilityData_Common_攻击间隔"},
                                        {3, "Ice", 2, 1, "AbilityData_Ice_攻击"}};
        OpenGame();
        Hud().AddSiliver(200);
    }

    void TakeTheCard() {
        TapOn(Hud().UpgradeBtnObj());
        Run(1);
        TapOn(PageOf<View_LevelUpPage>().Cards().front()->Object());
        Run(0.8F);
        EXPECT_FALSE(IsOpen<View_LevelUpPage>());
        EXPECT_EQ(Time::Scale(), 1);
    }

    void ExpectNoOffer() {
        const float silver = Hud().m_siliverCount;
        Tap(ScreenPoint(Hud().UpgradeBtnObj()));
        EXPECT_FALSE(IsOpen<View_LevelUpPage>());
        EXPECT_EQ(Hud().m_siliverCount, silver);
    }

    /// Of each unit on the first two tiles.
    static std::vector<std::size_t> SkillCounts() {
        std::vector<std::size_t> counts;
        for (const int tile : {0, 1}) {
            for (const auto& unit : Tile(tile).RoleEntites())
                counts.push_back(unit->AbilityManager()->abilityDatas.size());
        }
        return counts;
    }
};

TEST_F(UpgradeTest, BeforeTheFirstHeroItOpensNothingAndCostsNothing) { ExpectNoOffer(); }

TEST_F(UpgradeTest, ASkillGoesToItsOwnHeroToEverybodyOrToNobodyAndThenNoneIsLeft) {
    PlaceHero(RoleType::Archer, 0);
    Promote(Tile(0));
    const RoleEntity& chain = PlaceHero(RoleType::Chain, 1);
    TakeTheCard();
    EXPECT_THAT(SkillCounts(), ElementsAre(1, 1, 0));
    TakeTheCard();
    EXPECT_THAT(SkillCounts(), ElementsAre(2, 2, 1));
    EXPECT_FLOAT_EQ(chain.Weapon()->CooldownMult, 0.8F);
    TakeTheCard();
    EXPECT_THAT(SkillCounts(), ElementsAre(2, 2, 1));
    EXPECT_EQ(Hud().m_siliverCount, 215 - 25 - 35 - 45);

    ExpectNoOffer();
    Hud().AddSiliver(1);
    EXPECT_TRUE(Hud().m_upgradeBtnMax->IsActive());
}

}  // namespace
