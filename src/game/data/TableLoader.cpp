/*
 * Loads the twelve tables from a folder of CSV files and hands them out only after checking that
 * their rows fit together. A Workbook holds one sheet for each file; Check goes through the rules,
 * and Rows then copies the rows into a Tables. The checks rely on Require not returning when its
 * condition is false, because several of them use a row that was looked up right after requiring
 * it.
 */
#include "game/data/TableLoader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/core/Names.h"
#include "game/data/Enhance_UpType.h"
#include "game/data/RoleType.h"
#include "game/data/TableColumns.h"

using namespace Engine;

namespace {

/// All twelve, with what must hold between them.
class Workbook {
public:
    // Keeps references to both arguments, so they must outlive the workbook.
    Workbook(const std::filesystem::path& folder, const TableNames& names) : m_folder(folder), m_names(names) {}

    // Seven tables must have rows: these two, and the five that ask for them in their own checks.
    // Waves, levels, skills and both kinds of reward may be empty.
    void Check() const {
        m_enemy.RequireRows();
        m_area.RequireRows();
        CheckHeroes();
        CheckMonsters();
        CheckAreas();
        CheckMaps();
        CheckSkills();
        CheckLadders();
        CheckRewards();
    }

    // The rows are copied, so the result stays valid once the workbook is gone. The names have to
    // follow the order in which Tables declares its members.
    Tables Rows() const {
        return {.map = {m_map.rows},
                .area = {m_area.rows},
                .wave = {m_wave.rows},
                .enemy = {m_enemy.rows},
                .level = {m_level.rows},
                .hero = {m_hero.rows},
                .skill = {m_skill.rows},
                .cost = {m_cost.rows},
                .card = {m_card.rows},
                .enhance = {m_enhance.rows},
                .rewardEnhance = {m_rewardEnhance.rows},
                .rewardProgress = {m_rewardProgress.rows}};
    }

private:
    // A test that was not set passes every name, so tables can be loaded where there is nothing to
    // compare the names with.
    static bool Passes(const TableNames::Test& test, std::string_view name) { return !test || test(name); }

    void CheckHeroes() const {
        m_hero.RequireRows();
        for (const Hero_Entity& row : m_hero.rows) {
            // An unknown word and the word None both end up as None, so the next line refuses
            // both.
            const RoleType type = ParseEnum<RoleType>(row.role_type).value_or(RoleType::None);
            m_hero.Require(type != RoleType::None, row, "role_type", "is not a hero type");
            // The enum's number serves as the id in saved cards too. A row for Ice, for example,
            // must have id 5.
            m_hero.Require(row.id == static_cast<int>(type), row, "id",
                           Fmt("must be {}, the number of its hero type", static_cast<int>(type)));
            for (const std::string& sprite : {"Role_" + row.role_type, row.role_type + "_Character"}) {
                m_hero.Require(Passes(m_names.isSprite, sprite), row, "role_type", Fmt("has no sprite {}", sprite));
            }
        }
        const bool hasStarter =
            std::any_of(m_hero.rows.begin(), m_hero.rows.end(), [](const auto& row) { return row.unlock_map == 1; });
        // No single row is to blame here, so the first one is named. RequireRows above ensures
        // that there is one.
        m_hero.Require(hasStarter, m_hero.rows.front(), "unlock_map", "leaves the first map without a hero");
    }

    void CheckMonsters() const {
        for (const Enemy_Entity& row : m_enemy.rows) {
            m_enemy.Require(Passes(m_names.isMonsterModel, row.model), row, "model", "is not a monster model");
        }
        for (const Wave_Entity& row : m_wave.rows) {
            m_wave.Require(m_enemy.Find(row.enmey_id), row, "enmey_id", "is not an id in Enemy.csv");
        }
    }

    void CheckAreas() const {
        for (const Area_Entity& row : m_area.rows) {
            // Pairs up the numbered columns, so that one loop can check all three groups.
            const std::pair<int, int> groups[]{
                {row.enemy_1, row.count_1}, {row.enemy_2, row.count_2}, {row.enemy_3, row.count_3}};
            int number = 0;
            for (const auto& [enemy, batches] : groups) {
                // Counts before the skip, so that a message names the right column: with enemy_1
                // at 0, a wrong second id is still reported as enemy_2.
                ++number;
                if (enemy == 0) continue;
                m_area.Require(m_enemy.Find(enemy), row, Fmt("enemy_{}", number), "is not an id in Enemy.csv");
                m_area.Require(batches > 0, row, Fmt("count_{}", number),
                               "must be at least 1 where there is a monster");
            }
            // No id is below 0, so the sum is 0 only if all three groups are left out.
            m_area.Require(row.enemy_1 + row.enemy_2 + row.enemy_3 > 0, row, "enemy_1", "leaves the wave empty");
        }
    }

    void CheckMaps() const {
        m_map.RequireRows();
        m_map.RequireIdsInOrder();
        for (const Map_Entity& row : m_map.rows) {
            m_map.Require(Passes(m_names.isMapModel, row.map_model), row, "map_model", "is not a map model");
            m_map.Require(Passes(m_names.isSprite, row.map_model), row, "map_model", "has no picture");
            // The hero that opens a battle must be owned by then: a card comes once its unlock map is reached.
            if (row.pick_hero != 0) {
                const Hero_Entity* hero = m_hero.Find(row.pick_hero);
                // Must stay ahead of the next check, which reads the hero's row.
                m_map.Require(hero, row, "pick_hero", "is not an id in Hero.csv");
                // A hero that unlocks at map 4 may open map 4 or a later one, but not map 3.
                m_map.Require(
                    hero->unlock_map <= row.id, row, "pick_hero",
                    Fmt("is not unlocked by map {}: Hero.csv unlocks it at map {}", row.id, hero->unlock_map));
            }
            int wave = 0;
            for (const std::string_view area : Split(row.area_list, ';')) {
                // Text that is not a number turns into 0, which no area can have as its id, so it
                // fails like any unknown id. The wave is counted inside the message because the
                // arguments are worked out for every entry, not just for a wrong one.
                m_map.Require(m_area.Find(ParseInt(area).value_or(0)), row, "area_list",
                              Fmt("gives wave {} no id that is in Area.csv", ++wave));
            }
        }
    }

    void CheckSkills() const {
        for (const Skill_Entity& row : m_skill.rows) {
            m_skill.Require(ParseEnum<RoleType>(row.hero).has_value(), row, "hero", "is not a hero type");
            m_skill.Require(Passes(m_names.isSkillClass, row.skill_script), row, "skill_script",
                            "is not a skill class");
            m_skill.Require(row.prerequisite == 0 || m_skill.Find(row.prerequisite), row, "prerequisite",
                            "is not an id in Skill.csv");
        }
        // Runs after the loop above, when every prerequisite is known to be 0 or an existing id.
        // The walk can then end early only at a skill that needs no other.
        for (const Skill_Entity& row : m_skill.rows) {
            // A chain with more links than there are rows has come round again.
            const Skill_Entity* needed = &row;
            // With three rows, the chain 3, 2, 1 takes three steps: to 2, to 1, and to nothing. If
            // 1 needed 3 instead, the third step would arrive at 3 again, and a row would still be
            // left. A skill that merely leads into a circle is refused as well.
            for (std::size_t links = 0; needed && links < m_skill.rows.size(); ++links) {
                needed = m_skill.Find(needed->prerequisite);
            }
            m_skill.Require(!needed, row, "prerequisite", "leads round in a circle");
        }
        // A player chooses between a hero's cards by what they read, so no two of them may read alike.
        for (auto row = m_skill.rows.begin(); row != m_skill.rows.end(); ++row) {
            // Compares each pair once, and reports the later row of the two.
            for (auto earlier = m_skill.rows.begin(); earlier != row; ++earlier) {
                if (earlier->hero != row->hero) continue;
                const std::string problem = Fmt("reads like that of skill {}, a card of the same hero", earlier->id);
                m_skill.Require(Gist(earlier->name) != Gist(row->name), *row, "name", problem);
                m_skill.Require(Gist(earlier->desc) != Gist(row->desc), *row, "desc", problem);
            }
        }
    }

    /// What a reader sees of a text: all of its characters, in any script, but with the case of the Latin
    /// letters and each run of blanks folded, and without the blanks around it. A sign or a stop tells two
    /// cards apart ("+20%" and "-20%"), so it counts.
    static std::string Gist(std::string_view text) {
        std::string gist;
        bool blank = false;
        for (const char c : Trim(text)) {
            // The character functions accept only values that fit an unsigned char, or EOF, and a
            // plain char may be negative for bytes outside ASCII.
            const auto byte = static_cast<unsigned char>(c);
            if (std::isspace(byte)) {
                blank = true;
                continue;
            }
            // A blank is written only once another character follows it, so a whole run leaves one
            // space: "Ice  Shot" becomes "ice shot".
            if (std::exchange(blank, false)) gist += ' ';
            gist += static_cast<char>(std::tolower(byte));  // Leaves the bytes of other scripts as they are.
        }
        return gist;
    }

    void CheckLadders() const {
        m_cost.RequireRows();
        m_cost.RequireIdsInOrder();
        m_card.RequireRows();
        m_card.RequireIdsInOrder();
        for (const Card_Entity& row : m_card.rows) {
            // The last row is the top level, with nothing left to pay for. It is recognised by its
            // address, so the loop has to go over references, not copies.
            m_card.Require(row.card_cost > 0 || &row == &m_card.rows.back(), row, "card_cost",
                           "must be at least 1 below the top level");
        }
        m_enhance.RequireRows();
        // The totals below are compared in row order, which is why the ids must be in order first.
        m_enhance.RequireIdsInOrder();
        // A rung's effect is its kind's new total, so a total that falls would make buying it a loss.
        std::map<std::string, float> totals;  // By kind; none bought is a total of 0.
        for (const Enhance_Entity& row : m_enhance.rows) {
            m_enhance.Require(ParseEnum<Enhance_UpType>(row.up_type).has_value(), row, "up_type",
                              "is not a kind of enhancement");
            // Stores the new total and returns the one before it, which is 0 for a kind not seen
            // yet. Effects of 5, 10 and 8 for one kind fail at 8, whereas 5, 10 and 10 pass.
            const float before = std::exchange(totals[row.up_type], row.effect);
            m_enhance.Require(row.effect >= before, row, "effect",
                              Fmt("must not be below {}, the {} total before it", before, row.up_type));
        }
    }

    template <class Reward>
    static void CheckPack(const TableSheet<Reward>& sheet, const Reward& row) {
        // Five cards of 0 types are refused; a pack with no cards passes whatever its number of
        // types.
        sheet.Require(row.reward_card_types > 0 || row.reward_card_count == 0, row, "reward_card_types",
                      "must be at least 1 where there are cards");
    }

    void CheckRewards() const {
        for (const RewardEnhance_Entity& row : m_rewardEnhance.rows) {
            m_rewardEnhance.Require(m_enhance.Find(row.enhance_lv), row, "enhance_lv", "is not an id in Enhance.csv");
            CheckPack(m_rewardEnhance, row);
        }
        m_rewardProgress.RequireIdsInOrder();
        for (const RewardProgress_Entity& row : m_rewardProgress.rows) {
            const Map_Entity* map = m_map.Find(row.map_id);
            // Must come before the map is used below.
            m_rewardProgress.Require(map, row, "map_id", "is not an id in Map.csv");
            // Winning a map passes all of its waves, but for the last map, which records only defeats.
            const int waves = static_cast<int>(Split(map->area_list, ';').size());
            // The last map is recognised by address, which needs Find to return the row inside the
            // sheet. With 20 waves, a reward may ask for 20 on an earlier map but only 19 on the
            // last.
            const int reachable = map == &m_map.rows.back() ? waves - 1 : waves;
            m_rewardProgress.Require(row.wave_num <= reachable, row, "wave_num",
                                     Fmt("cannot be reached: the most for that map is {}", reachable));
            CheckPack(m_rewardProgress, row);
        }
        // They are claimed one after another, so one that comes due later holds up all that follow it.
        const std::vector<RewardProgress_Entity>& rewards = m_rewardProgress.rows;
        // Starts at the second row, since each is compared with the one before it; with one row or
        // none, nothing is compared.
        for (std::size_t index = 1; index < rewards.size(); ++index) {
            const RewardProgress_Entity &row = rewards[index], &before = rewards[index - 1];
            m_rewardProgress.Require(row.map_id >= before.map_id, row, "map_id",
                                     Fmt("must not be below {}, the map of the reward before it", before.map_id));
            // The wave may fall only where the map rises: after map 2, wave 10, a reward at map 3,
            // wave 5 is fine, but one at map 2, wave 8 is not.
            m_rewardProgress.Require(
                row.map_id > before.map_id || row.wave_num >= before.wave_num, row, "wave_num",
                Fmt("must not be below {}, the wave of the reward before it on map {}", before.wave_num, row.map_id));
        }
    }

    // Has to be declared before the sheets: members are initialised in the order of their
    // declaration, and each sheet's path is built from it.
    const std::filesystem::path& m_folder;
    const TableNames& m_names;
    TableSheet<Map_Entity> m_map{m_folder / "Map.csv", TableColumns::OfMap};
    TableSheet<Area_Entity> m_area{m_folder / "Area.csv", TableColumns::OfArea};
    TableSheet<Wave_Entity> m_wave{m_folder / "Wave.csv", TableColumns::OfWave};
    TableSheet<Enemy_Entity> m_enemy{m_folder / "Enemy.csv", TableColumns::OfEnemy};
    TableSheet<Level_Entity> m_level{m_folder / "Level.csv", TableColumns::OfLevel};
    TableSheet<Hero_Entity> m_hero{m_folder / "Hero.csv", TableColumns::OfHero};
    TableSheet<Skill_Entity> m_skill{m_folder / "Skill.csv", TableColumns::OfSkill};
    TableSheet<Cost_Entity> m_cost{m_folder / "Cost.csv", TableColumns::OfCost};
    TableSheet<Card_Entity> m_card{m_folder / "Card.csv", TableColumns::OfCard};
    TableSheet<Enhance_Entity> m_enhance{m_folder / "Enhance.csv", TableColumns::OfEnhance};
    TableSheet<RewardEnhance_Entity> m_rewardEnhance{m_folder / "RewardEnhance.csv", TableColumns::OfRewardEnhance};
    TableSheet<RewardProgress_Entity> m_rewardProgress{m_folder / "RewardProgress.csv", TableColumns::OfRewardProgress};
};

}  // namespace

// Checks before it copies, so a caller receives only tables that kept every rule. The folder and
// names are needed only during the call.
Tables LoadTables(const std::filesystem::path& folder, const TableNames& names) {
    const Workbook workbook(folder, names);
    workbook.Check();
    return workbook.Rows();
}
