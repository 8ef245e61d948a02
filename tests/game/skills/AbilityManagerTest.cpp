/*
 * Checks the chain from a skill's class name to the offer a player sees. AbilityRegistry creates a
 * skill by name, AbilityManager fills its pool from the skill table for a hero, and DrawOffer
 * picks from that pool by weight. Taking a skill has two steps in a fixed order: RemoveAbilityData
 * drops it, then InitExtendAbilities adds the skills that require it. The manager and the tables
 * are shared objects, so a test sets the table before it fills the pool.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "corvane/utils/EnumUtils.h"
#include "engine/core/Application.h"
#include "game/data/TableLoader.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityRegistry.h"
#include "game/skills/AbilityType.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

const std::string Attack = "AbilityData_Archer_攻击";
const std::string BigAttack = "AbilityData_Archer_攻击大";
const std::string Range = "AbilityData_Archer_攻击范围";
const std::string Scatter = "AbilityData_Archer_散射";
const std::string Freeze = "AbilityData_Ice_冻结";
const std::string Cooldown = "AbilityData_Common_攻击间隔";

std::vector<int> Ids(const std::vector<Ref<AbilityData>>& skills) {
    std::vector<int> ids;
    for (const auto& skill : skills) ids.push_back(skill->id);
    return ids;
}

class AbilityManagerTest : public EngineTest {
protected:
    /// The pool after the archer has taken a tile, given rows of {id, hero, prerequisite, rarity, class}.
    static AbilityManager& ArcherPool(std::vector<Skill_Entity> rows) {
        Tables::Current().skill.Data = std::move(rows);
        AbilityManager::Instance().InitAbilities(RoleType::Archer);
        return AbilityManager::Instance();
    }

    // Replaces the current tables with those from the asset folder. The result refers into them,
    // so it holds only until the skill table is replaced again.
    static const std::vector<Skill_Entity>& LoadShippedSkills() {
        Tables::Current() = LoadTables(Application::Current().assetFolder / "tables");
        return Tables::Current().skill.Data;
    }
};

TEST_F(AbilityManagerTest, TheRegistryKnowsEachSkillByItsExactNameOnly) {
    const auto names = AbilityRegistry::ClassNames();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 111U);
    for (const std::string& name : names) EXPECT_EQ(AbilityRegistry::Create(name)->ClassName(), name);
    // A trailing space, a different case and a bare prefix must all miss.
    for (const std::string& near : {Attack + " ", std::string("abilitydata_Archer_攻击"), std::string("AbilityData")}) {
        EXPECT_FALSE(AbilityRegistry::Create(near)) << near;
    }
}

TEST_F(AbilityManagerTest, ASkillListsItsRecordsByKindInOrderOfDeclaration) {
    const auto scatter = AbilityRegistry::Create(Scatter);
    const auto floats = scatter->PropertyFloats();
    ASSERT_EQ(floats.size(), 2U);
    EXPECT_EQ(floats[0].propertyType, PropertyType::ScatterChance);
    EXPECT_EQ(floats[1].propertyType, PropertyType::AtkMult);
    // The scatter skill lowers attack by 20% in return for more bullets.
    EXPECT_EQ(floats[1].Value, -0.2F);
    ASSERT_EQ(scatter->PropertyInts().size(), 1U);
    EXPECT_EQ(scatter->PropertyInts()[0].propertyType, PropertyType::BulletPerShotBonus);
}

TEST_F(AbilityManagerTest, TheTableHasOneRowOfTheRightHeroForEverySkillWithAnEffect) {
    const auto names = AbilityRegistry::ClassNames();
    std::set<std::string> withoutRow(names.begin(), names.end());
    for (const Skill_Entity& row : LoadShippedSkills()) {
        // Erasing gives 1 only the first time, so both an unknown name and a second row for the
        // same skill stop the test. The names left over are the skills without a row.
        ASSERT_EQ(withoutRow.erase(row.skill_script), 1U) << row.skill_script;
        EXPECT_EQ(EnumName(AbilityRegistry::Create(row.skill_script)->CharacterType()), row.hero) << row.id;
        EXPECT_GT(row.rarity, 0) << row.id << " would hardly ever be drawn";
    }
    EXPECT_THAT(withoutRow, UnorderedElementsAre("AbilityData_Archer_流血", "AbilityData_Throw_聚合",
                                                 "AbilityData_Fire_灼烧层数", "AbilityData_Fire_连击"));
}

TEST_F(AbilityManagerTest, EveryRowIsReachedOnceAndAnUpgradeOnlyAfterItsOwnEffect) {
    const auto& rows = LoadShippedSkills();
    AbilityManager& pool = AbilityManager::Instance();
    for (const RoleType hero : EnumValues<RoleType>()) {
        if (hero != RoleType::None) pool.InitAbilities(hero);
    }
    std::set<AbilityType> started;
    for (const auto& skill : pool.abilityDatas) {
        // A second starting skill with the same effect means that an upgrade lacks its
        // prerequisite.
        EXPECT_TRUE(started.insert(skill->AbilityType()).second) << skill->ClassName() << " is an upgrade";
    }

    std::size_t taken = 0;
    // The bound ends the loop if skills keep bringing each other back; the count would then pass
    // the number of rows and fail below.
    for (; !pool.IsNoneAbility() && taken <= rows.size(); ++taken) {
        // Copies the reference, because the entry leaves the pool on the next line while its id
        // and effect are still needed.
        const auto chosen = pool.abilityDatas.back();
        pool.RemoveAbilityData(*chosen);
        const std::size_t before = pool.abilityDatas.size();
        pool.InitExtendAbilities(chosen->id);
        // New skills are appended, so those from the old size onwards are the follow-ups of this
        // choice. Skills that belong to no hero may have a different effect.
        for (std::size_t i = before; i < pool.abilityDatas.size(); ++i) {
            const AbilityData& next = *pool.abilityDatas[i];
            if (next.CharacterType() == RoleType::None) continue;
            EXPECT_EQ(next.AbilityType(), chosen->AbilityType()) << next.ClassName();
        }
    }
    EXPECT_EQ(taken, rows.size());
}

TEST_F(AbilityManagerTest, ThePoolTakesStartingSkillsThenFollowUpsAndLosesOneEntryPerChoice) {
    AbilityManager& pool = ArcherPool({{1, "Archer", 0, 1, Attack},
                                       {2, "Archer", 0, 1, "AbilityData_Nothing"},
                                       {3, "Archer", 0, 4, Attack},
                                       {4, "Ice", 0, 1, Freeze},
                                       {5, "None", 3, 1, Cooldown},
                                       {6, "Archer", 3, 1, BigAttack}});
    // Row 2 names no known class, row 4 belongs to another hero, and rows 5 and 6 wait for skill
    // 3. Rows 1 and 3 share a class and both enter.
    ASSERT_THAT(Ids(pool.abilityDatas), ElementsAre(1, 3));
    EXPECT_EQ(pool.abilityDatas[1]->rarity, 4);
    EXPECT_TRUE(Logged("Invalid ability type: AbilityData_Nothing"));

    // Freeze is not in the pool, so this removal must change nothing.
    pool.RemoveAbilityData(*pool.CreateAbility(Freeze));
    pool.RemoveAbilityData(*pool.abilityDatas[1]);  // The first of its class goes.
    pool.InitExtendAbilities(3);
    EXPECT_THAT(Ids(pool.abilityDatas), ElementsAre(3, 5, 6));
}

TEST_F(AbilityManagerTest, AnOfferShowsNoClassTwiceAndWeightlessSkillsLast) {
    AbilityManager& pool = ArcherPool({{1, "Archer", 0, 0, Range},
                                       {2, "Archer", 0, 0, Scatter},
                                       {3, "Archer", 0, 1, Attack},
                                       {3, "Archer", 0, 1, Attack},
                                       {4, "Archer", 0, 5, BigAttack}});
    for (int draw = 0; draw < 50; ++draw) {
        pool.DrawOffer();
        // Skills 3 and 4 have weight and take the first two places in either order. The second
        // entry of skill 3 is passed over as a repeated class, so the last place goes to skill 1,
        // the first one without weight.
        ASSERT_THAT(Ids(pool.choosingAbilities), testing::AnyOf(ElementsAre(3, 4, 1), ElementsAre(4, 3, 1)));
    }
    // Drawing an offer leaves the pool as it was.
    EXPECT_EQ(pool.abilityDatas.size(), 5U);
}

TEST_F(AbilityManagerTest, TheFirstCardIsDrawnByTheWeightOfItsRarity) {
    AbilityManager& pool =
        ArcherPool({{1, "Archer", 0, 1, Attack}, {2, "Archer", 0, 3, Range}, {3, "Archer", 0, 5, BigAttack}});
    std::map<int, int> first;
    for (int draw = 0; draw < 16000; ++draw) {
        pool.DrawOffer();
        ++first[pool.choosingAbilities.front()->id];
    }
    // Rarities 1, 3 and 5 weigh 5 : 2 : 1, so 16000 draws should split into 10000, 4000 and 2000.
    // The tolerance of 250 is about four standard deviations for the largest group and more for
    // the others.
    EXPECT_NEAR(first[1], 10000, 250);
    EXPECT_NEAR(first[2], 4000, 250);
    EXPECT_NEAR(first[3], 2000, 250);
}

}  // namespace

TEST(AbilityTypeTest, EveryEffectIsKnownByItsNameInItsHerosHundred) {
    EXPECT_TRUE(Corvane::EnumUtils::IsEnumValid(AbilityType::Chain_落雷));
    // A cast can yield a number that no enumerator has, and the check must reject it.
    EXPECT_FALSE(Corvane::EnumUtils::IsEnumValid(static_cast<AbilityType>(809)));
    EXPECT_EQ(ParseEnum<AbilityType>("Ice_冻结"), AbilityType::Ice_冻结);
    EXPECT_EQ(EnumName(AbilityType::Common_攻击间隔), "Common_攻击间隔");
    EXPECT_EQ(EnumValues<AbilityType>().back(), AbilityType::Chain_落雷);
}
