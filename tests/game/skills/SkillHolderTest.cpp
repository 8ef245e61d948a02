/*
 * Pins down how a skill changes the weapon of the unit that takes it, and which lines it logs in
 * which order. Give creates each ability by name and hands it straight to one unit's own
 * AbilityManager, past the pool and the cards. Weapon values are mostly compared with those read
 * before the skill, so the tests depend on the size of a change and not on the hero's starting
 * numbers.
 */
#include <gmock/gmock.h>

#include "engine/animation/Cue.h"
#include "engine/core/Log.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "support/BattleTest.h"

using namespace Engine;
using Corvane::Larkspur::WeaponBehavior_Base;
using testing::ElementsAre;

namespace {

/// What a unit's weapon and log show after it has taken skills.
class SkillHolderTest : public BattleTest {
protected:
    SkillHolderTest() {
        OpenGame();
        Log::SetEnabled(true);
    }

    /// Gives the skills one after another, and keeps only the lines that they log.
    void Give(const RoleEntity& unit, std::initializer_list<const char*> skills, bool playFeedback = false) {
        // Drops the lines of placing heroes and of earlier calls, since the tests compare the
        // whole list.
        logLines.clear();
        for (const char* name : skills) {
            unit.AbilityManager()->AddAbility(AbilityManager::Instance().CreateAbility(name), playFeedback);
        }
    }
};

TEST_F(SkillHolderTest, ChancesAndRatesAreSetWhileMultipliersAndBonusesAddUp) {
    const RoleEntity& archer = PlaceHero(RoleType::Archer, 0);
    WeaponBehavior_Base& bow = *archer.Weapon();
    const float atk = bow.AtkMult;
    const int bullets = bow.BulletPerShotBonus;
    // A start value other than 0 tells setting from adding: the chance must become 1, not 1.3.
    bow.ScatterChance = 0.3F;
    Give(archer, {"AbilityData_Archer_散射"});
    EXPECT_THAT(logLines,
                ElementsAre("散射概率 1", Fmt("攻击倍率 {}", atk - 0.2F), Fmt("同时发射的子弹增量 {}", bullets + 1)));
    // Taken again, the skill leaves the chance at 1, but takes another 0.2 off the attack and adds
    // another bullet.
    Give(archer, {"AbilityData_Archer_散射"});
    EXPECT_EQ(bow.ScatterChance, 1);
    EXPECT_FLOAT_EQ(bow.AtkMult, atk - 0.4F);
    EXPECT_EQ(bow.BulletPerShotBonus, bullets + 2);

    const RoleEntity& critical = PlaceHero(RoleType::Critical, 1);
    WeaponBehavior_Base& gun = *critical.Weapon();
    const float criticalAtk = gun.AtkMult;
    // Both start above what the skill brings, so the drop to 0.5 and 2 shows that it overwrites
    // and does not keep the larger value.
    gun.CriticalRate = 0.9F;
    gun.CriticalDamageRate = 5;
    Give(critical, {"AbilityData_Critical_攻击", "AbilityData_Critical_暴击率", "AbilityData_Critical_攻击"});
    EXPECT_EQ(gun.CriticalRate, 0.5F);
    EXPECT_EQ(gun.CriticalDamageRate, 2);
    // The attack skill was given twice, and 2 x 0.6 = 1.2.
    EXPECT_FLOAT_EQ(gun.AtkMult, criticalAtk + 1.2F);
    EXPECT_TRUE(Logged("暴击伤害倍率 2"));
}

TEST_F(SkillHolderTest, AKindThatTheHeroDoesNotKnowIsLoggedAfterItsRecordsHaveBeenApplied) {
    const RoleEntity& chain = PlaceHero(RoleType::Chain, 0);
    const float cooldown = chain.Weapon()->CooldownMult;
    Give(chain, {"AbilityData_Common_攻击间隔"});
    EXPECT_FLOAT_EQ(chain.Weapon()->CooldownMult, cooldown - 0.2F);
    // The order matters: the cooldown has already changed when the unit reports that it has no
    // handling for this kind.
    EXPECT_THAT(logLines, ElementsAre(Fmt("冷却倍率 {}", chain.Weapon()->CooldownMult), "未找到对应的Ability"));

    const RoleEntity& archer = PlaceHero(RoleType::Archer, 1);
    const float atk = archer.Weapon()->AtkMult;
    Give(archer, {"AbilityData_Ice_攻击"});
    EXPECT_FLOAT_EQ(archer.Weapon()->AtkMult, atk + 0.6F);
    EXPECT_THAT(logLines, ElementsAre(Fmt("攻击倍率 {}", archer.Weapon()->AtkMult), "未找到对应的Ability"));
    // The first skill changes nothing that is logged and leaves only the message. The second is
    // known to the archer and logs only its multiplier.
    Give(archer, {"AbilityData_Archer_流血", "AbilityData_Archer_散射伤害"});
    EXPECT_THAT(logLines, ElementsAre("未找到对应的Ability", Fmt("攻击倍率 {}", archer.Weapon()->AtkMult)));
}

TEST_F(SkillHolderTest, APenetrationRecordSwitchesPiercingOnAndAddsToIt) {
    const RoleEntity& roller = PlaceHero(RoleType::RollBall, 0);
    const WeaponBehavior_Base& ball = *roller.Weapon();
    const int hits = ball.PenetrationCount();
    Give(roller, {"AbilityData_RollBall_增程伤害次数"});
    EXPECT_TRUE(ball.EnablePenetration());
    EXPECT_EQ(ball.PenetrationCount(), hits + 3);
    // The roller's own line comes second and already counts the three added hits.
    EXPECT_THAT(logLines,
                ElementsAre(Fmt("子弹穿透数量 {}", hits + 3), Fmt("滚距 {}, 伤害次数{}", ball.AtkCell(), hits + 3)));
}

TEST_F(SkillHolderTest, OnlyAChosenSkillPlaysTheUnitsFeedback) {
    const RoleEntity& archer = PlaceHero(RoleType::Archer, 0);
    // The cue is dereferenced below, so a unit without one must end the test here.
    ASSERT_TRUE(archer.CueGetSkillFeedback);
    Give(archer, {"AbilityData_Archer_攻击"});
    EXPECT_FALSE(archer.CueGetSkillFeedback->IsPlaying());
    Give(archer, {"AbilityData_Archer_攻击"}, true);
    EXPECT_TRUE(archer.CueGetSkillFeedback->IsPlaying());
    // The flag decides only about the cue: both skills are kept, and the same one taken twice
    // counts twice.
    EXPECT_EQ(archer.AbilityManager()->abilityDatas.size(), 2U);
}

}  // namespace
