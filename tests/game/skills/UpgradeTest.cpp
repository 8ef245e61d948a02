#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "game/weapons/buffs/BuffDataManager.h"
#include "support/BattleTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The Upgrade button, with 215 silver and, unless a test gives others, three skills that each lead to the next.
class UpgradeTest : public BattleTest {
protected:
    explicit UpgradeTest(std::vector<Skill_Entity> skills = {{1, "Archer", 0, 1, "AbilityData_Archer_攻击"},
                                                             {2, "None", 1, 1, "AbilityData_Common_攻击间隔"},
                                                             {3, "Ice", 2, 1, "AbilityData_Ice_攻击"}}) {
        Tables::Current().skill.Data = std::move(skills);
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

/// The skills whose numbers hang on the tile's attack or on its number of units, taken at the level of the
/// parameter and kept while the tiles rise to the top; then an attack card for each hero, which comes only
/// after the thaw and the burn.
class RaisedSkillsTest : public UpgradeTest, public testing::WithParamInterface<int> {
protected:
    RaisedSkillsTest()
        : UpgradeTest({{1, "Ice", 0, 1, "AbilityData_Ice_冻结"},
                       {2, "Ice", 1, 1, "AbilityData_Ice_冻结时间"},
                       {3, "Ice", 1, 1, "AbilityData_Ice_冻结伤害"},
                       {4, "Fire", 0, 1, "AbilityData_Fire_灼烧"},
                       {5, "Fire", 4, 1, "AbilityData_Fire_灼烧伤害"},
                       {6, "Ice", 3, 1, "AbilityData_Ice_攻击"},
                       {7, "Fire", 5, 1, "AbilityData_Fire_攻击"}}) {}

    void RaiseBoth() {
        Promote(Tile(0));
        Promote(Tile(1));
    }

    static float Attack(RoleType hero, int level) {
        return std::array{Row(hero).atk1, Row(hero).atk2, Row(hero).atk3}.at(level - 1);
    }
    static const BuffData& Shared(BuffType type) { return *BuffDataManager::Instance().GetBuffData(type); }
};

TEST_P(RaisedSkillsTest, EveryLevelKeepsTheFreezeOfTheCardsAndTheThawAndTheBurnThatTheyMeasured) {
    const int learnedAt = GetParam();
    Hud().AddSiliver(1000);
    PlaceHero(RoleType::Ice, 0);
    PlaceHero(RoleType::Fire, 1);
    for (int level = 1; level < learnedAt; ++level) RaiseBoth();
    for (int card = 0; card < 7; ++card) TakeTheCard();
    ASSERT_TRUE(AbilityManager::Instance().IsNoneAbility());
    ASSERT_FLOAT_EQ(Tile(0).RoleEntity()->Weapon()->AtkMult, 1.6F);
    ASSERT_FLOAT_EQ(Tile(1).RoleEntity()->Weapon()->AtkMult, 1.6F);

    for (int level = learnedAt; level <= 3; ++level) {
        if (level > learnedAt) RaiseBoth();
        ASSERT_EQ(std::ssize(Tile(0).RoleEntites()), level);
        // Half a second, and half a second more for each unit that has taken the lengthening.
        EXPECT_FLOAT_EQ(Shared(BuffType::Freeze).duration, 0.5F + 0.5F * static_cast<float>(level)) << level;
        // Measured by the attack that the tile had when the card came: neither the attack card taken after it
        // nor a level since, nor a unit that joins the tile at level 1, changes them.
        EXPECT_FLOAT_EQ(Shared(BuffType::Freeze).damagePerTime, 2 * Attack(RoleType::Ice, learnedAt)) << level;
        // The flame shares its attack out over six pulses; the burn is twice 60 % of a pulse, over three ticks.
        const float pulse = std::ceil(Attack(RoleType::Fire, learnedAt) / 6);
        EXPECT_FLOAT_EQ(Shared(BuffType::Burn).damagePerTime, pulse * 1.2F / 3) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RaisedSkillsTest, testing::Values(1, 2),
                         [](const auto& test) { return Fmt("LearnedAtLevel{}", test.param); });

}  // namespace
