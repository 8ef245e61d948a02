#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "support/BattleTest.h"

using namespace Engine;

namespace {

/// Judges skills by what they do: the hero fights the same crowd from the same seed, with a skill and without.
class SkillEffectsTest : public BattleTest, public testing::WithParamInterface<RoleType> {
protected:
    using Skills = std::vector<std::string>;
    /// The health and the progress of all monsters together, second by second.
    using Course = std::vector<double>;

    // The road climbs a slope straight towards the tile and turns just before it.
    SkillEffectsTest() {
        UseMap(R"(theme Meadow
            ~~ ~~ ~~ ~~ ~~ ~~ ~~ #1 #1 #1 #1 #1 #1 #1 C1
            S0 #0 #0 #0 #0 #0 >0 #1 T2 ~~ ~~ ~~ ~~ ~~ ~~)");
        Hero_Entity& hero = Row(GetParam());
        hero.atk_cell = 3;
        hero.cd1 = hero.cd3 = 1;
        hero.shoot_interval = 0.3F;
        Tables::Current().enemy.Data[0].atk = 0;
        frameSeconds = 0.02F;
    }

    /// The hero's own rows, and for the archer also those of no hero.
    std::vector<Skill_Entity> Rows() const {
        std::vector<Skill_Entity> rows = Tables::Current().skill.Data;
        std::erase_if(rows, [](const Skill_Entity& row) {
            return row.hero != EnumName(GetParam()) && (row.hero != "None" || GetParam() != RoleType::Archer);
        });
        return rows;
    }

    /// A row's prerequisites and then the row itself; nothing for 0.
    static Skills PathTo(int id) {
        if (id == 0) return {};
        const Skill_Entity row = *std::ranges::find(Tables::Current().skill.Data, id, &Skill_Entity::id);
        Skills path = PathTo(row.prerequisite);
        path.push_back(row.skill_script);
        return path;
    }

    void BeginWith(const Skills& skills) {
        RestartGame();
        OpenGame();
        const RoleEntity& unit = PlaceHero(GetParam());
        for (const std::string& name : skills) {
            unit.AbilityManager()->AddAbility(AbilityManager::Instance().CreateAbility(name), true);
        }
    }

    // A runner and an idler first, for the skills of range and of lone targets. Then a crowd of all degrees
    // of health, so dense that every limit on a number of targets is reached.
    Course Fight() {
        Random::Seed(5);
        Course course;
        Watch({AddMonster(OnRoad(3), {.speed = 6})}, 45, course);
        RoleEntity& idler = AddMonster(OnRoad(6));
        Watch({idler}, 4, course);
        idler.OnDeath();

        std::vector<Ref<RoleEntity>> crowd;
        for (int i = 0; i < 100; ++i) {
            const Vec3 place = OnRoad(3, 0.5F * static_cast<float>(i), static_cast<float>(i % 5 - 2));
            RoleEntity& monster = AddMonster(place, {.health = 4000, .speed = 3});
            monster.TakeDamage(std::array{0.0F, 3000.0F, 3850.0F}.at(i % 3), false);
            crowd.emplace_back(monster);
        }
        Watch(crowd, 16, course);
        return course;
    }

    void Watch(const std::vector<Ref<RoleEntity>>& monsters, int seconds, Course& course) {
        for (int second = 0; second < seconds; ++second) {
            Run(1);
            double sum = 0;
            for (const auto& monster : monsters) sum += monster->CurrentHealth() + monster->Position().x;
            course.push_back(sum);
        }
    }

    const Course& CourseWith(const Skills& skills) {
        if (!m_courses.contains(skills)) {
            BeginWith(skills);
            m_courses[skills] = Fight();
        }
        return m_courses[skills];
    }

private:
    std::map<Skills, Course> m_courses;
};

TEST_P(SkillEffectsTest, EveryRowChangesTheFightAfterItsPrerequisites) {
    for (const Skill_Entity& row : Rows()) {
        EXPECT_NE(CourseWith(PathTo(row.id)), CourseWith(PathTo(row.prerequisite))) << row.id << " " << row.name;
    }

    // The control: a skill without a row leaves the fight as it is.
    const std::map<RoleType, std::string> idle{{RoleType::Throw, "AbilityData_Throw_聚合"},
                                               {RoleType::Fire, "AbilityData_Fire_连击"}};
    const std::string control = idle.contains(GetParam()) ? idle.at(GetParam()) : "AbilityData_Archer_流血";
    EXPECT_EQ(CourseWith({control}), CourseWith({}));
}

TEST_P(SkillEffectsTest, LaterUnitsOfATileFightExactlyLikeTheFirst) {
    Skills all;
    for (const Skill_Entity& row : Rows()) all.push_back(row.skill_script);

    std::vector<Course> courses;
    for (std::size_t alone = 0; alone < 3; ++alone) {
        BeginWith(all);
        Promote(Tile(0));
        Promote(Tile(0));
        RoleEntity& unit = *Tile(0).RoleEntites().at(alone);
        for (const auto& each : Tile(0).RoleEntites()) each->Weapon()->StopAllRoutines();
        unit.Object().SetLocalPosition({});
        unit.SetLevel(unit.Level);
        courses.push_back(Fight());
    }
    EXPECT_EQ(courses[1], courses[0]);
    EXPECT_EQ(courses[2], courses[0]);
}

INSTANTIATE_TEST_SUITE_P(Heroes, SkillEffectsTest,
                         testing::Values(RoleType::Archer, RoleType::Explosive, RoleType::RollBall, RoleType::Throw,
                                         RoleType::Ice, RoleType::Fire, RoleType::Critical, RoleType::Chain),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
