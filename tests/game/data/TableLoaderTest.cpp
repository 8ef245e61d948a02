/*
 * Loads the game's CSV tables from a temporary copy, with single cells or whole files replaced,
 * and checks the rows or the exact complaint. Most tests build the faulty text with WithCell, pass
 * it to ErrorWith and compare the one message that comes back, where an empty one means that the
 * tables loaded. ErrorWith puts the former file back, so cases do not affect each other. Files
 * that a test writes to the folder itself stay and form the base for its later cases.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/data/TableLoader.h"
#include "support/EngineTest.h"
#include "support/Fatal.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

/// Works on a copy of the game's tables.
class TableLoaderTest : public EngineTest {
protected:
    TableLoaderTest() { std::filesystem::copy(Application::Current().assetFolder / "tables", folder.Path()); }

    /// The error from loading with one file's contents replaced.
    std::string ErrorWith(const std::string& file, std::string_view contents) {
        // Taken from the folder, not from the game's assets, so a file that the test wrote earlier
        // is what gets restored.
        const std::string original = folder.Read(file);
        folder.Write(file, contents);
        // Stands in for the lists of known skill classes and models: every name passes but
        // "Nobody", which the cases use to provoke those errors.
        const auto known = [](std::string_view name) { return name != "Nobody"; };
        std::string error = FatalErrorOf([&] { LoadTables(folder.Path(), {known, known, known, known}); });
        folder.Write(file, original);
        return error;
    }

    /// The file with one cell replaced; `row` counts the rows below the header from 0.
    std::string WithCell(const std::string& file, std::string_view column, std::string_view text, std::size_t row = 0) {
        std::string contents = folder.Read(file);
        const auto header = Split(std::string_view(contents).substr(0, contents.find_first_of("\r\n")), ',');
        std::size_t begin = contents.find('\n') + 1;
        for (; row > 0; --row) begin = contents.find('\n', begin) + 1;
        // Finds the separator after the cell at `begin`. In a quoted cell the search starts at the
        // closing quote, so commas in the text do not end it.
        const auto endOfCell = [&] {
            return contents.find_first_of(",\r\n", contents[begin] == '"' ? contents.find('"', begin + 1) : begin);
        };
        for (std::size_t index = 0; header.at(index) != column; ++index) begin = endOfCell() + 1;
        return contents.replace(begin, endOfCell() - begin, text);
    }

    TempFolder folder;
};

TEST_F(TableLoaderTest, ColumnsAreFoundByNameAndRowsKeepTheirOrder) {
    // The columns are shuffled and "notes" is one that the loader does not know and must ignore.
    // Id 7 stands before 5 to show that rows are not sorted.
    folder.Write("Wave.csv", "enmey_id,notes,wave_cd,id,spawn_num,wave_delay\n1,late,0.25,7,3,4\n2,,1,5,0,0\n");
    const std::vector<Wave_Entity> rows = LoadTables(folder.Path()).wave.Data;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_THAT(rows[0], testing::FieldsAre(7, 4.0F, 0.25F, 3, 1));
    EXPECT_EQ(rows[1].id, 5);
}

TEST_F(TableLoaderTest, AFaultyCellIsNamedByFileRowAndColumn) {
    // Two skills, the second requiring the first. This lets a prerequisite of 3 be missing, and
    // one of 2 on the first skill close a circle.
    folder.Write("Skill.csv",
                 "id,hero,prerequisite,rarity,skill_script,name,desc,icon\n1,None,0,5,A,a,a,\n2,Ice,1,0,B,b,b,\n");
    struct Case {
        const char *file, *column, *text, *problem;
    };
    const Case cases[]{
        {"Hero.csv", "cd1", "fast", "is not a number"},
        {"Hero.csv", "atk1", "nan", "is not a number"},
        {"Hero.csv", "atk_cell", "2.5", "is not a whole number"},
        {"Hero.csv", "bullet_speed", "0", "must be at least"},
        {"Hero.csv", "role_type", "None", "is not a hero type"},
        {"Hero.csv", "id", "99", "must be"},
        {"Skill.csv", "rarity", "6", "must be at most 5"},
        {"Skill.csv", "rarity", "-1", "must be at least 0"},
        {"Skill.csv", "prerequisite", "3", "is not an id in Skill.csv"},
        {"Skill.csv", "prerequisite", "2", "leads round in a circle"},
        {"Skill.csv", "skill_script", "Nobody", "is not a skill class"},
        {"Map.csv", "base_life", "", "is not a whole number"},
        {"Map.csv", "id", "500", "must be 1"},
        {"Map.csv", "area_list", "999999", "gives wave 1 no id"},
        {"Map.csv", "map_model", "Nobody", "is not a map model"},
        {"Area.csv", "enemy_2", "999", "is not an id in Enemy.csv"},
        {"Area.csv", "count_1", "0", "must be at least 1"},
        {"Enemy.csv", "model", "Nobody", "is not a monster model"},
        {"Enhance.csv", "up_type", "Luck", "is not a kind of enhancement"},
        {"Enhance.csv", "effect", "-100", "must be at least"},
        {"RewardProgress.csv", "wave_num", "99", "cannot be reached"},
    };
    for (const auto& [file, column, text, problem] : cases) {
        EXPECT_THAT(ErrorWith(file, WithCell(file, column, text)),
                    HasSubstr(Fmt("{}: row 2, column {}: \"{}\" {}", file, column, text, problem)));
    }
    // Ends inside the third row, so that each case adds only its name, description and icon.
    // Skills 1 and 2 share both texts but belong to different heroes, which is allowed.
    const std::string twoCards =
        "id,hero,prerequisite,rarity,skill_script,name,desc,icon\n"
        "1,Ice,0,1,A,Frost,Slows.,\n2,Fire,0,1,B,Frost,Slows.,\n3,Ice,0,1,C,";
    EXPECT_THAT(ErrorWith("Skill.csv", twoCards + "FROST,Freezes.,\n"),
                HasSubstr("row 4, column name: \"FROST\" reads like that of skill 1, a card of the same hero"));
    // The name is new, so the description is what gets reported. Its leading blank and small s are
    // folded away before the comparison with "Slows.".
    EXPECT_THAT(ErrorWith("Skill.csv", twoCards + "Hail,\" slows.\",\n"),
                HasSubstr("row 4, column desc: \" slows.\" reads like that of skill 1"));
    EXPECT_EQ(ErrorWith("Skill.csv", twoCards + "Hail,Freezes.,\n"), "") << "Another hero's card may read the same";
    // Only case and runs of blanks are folded: every other character, in any script, tells two cards apart.
    const std::string twoIceCards =
        "id,hero,prerequisite,rarity,skill_script,name,desc,icon\n"
        "1,Ice,0,1,A,Frost +20%,Attack +20%.,\n2,Ice,0,1,C,";
    for (const std::string_view apart : {"Frost -20%,Attack  -20%.", "Frost +20%!,Attack +20%", "冰霜,减速。"}) {
        EXPECT_EQ(ErrorWith("Skill.csv", Fmt("{}{},\n", twoIceCards, apart)), "") << apart;
    }
    EXPECT_THAT(ErrorWith("Skill.csv", twoIceCards + "冰霜,减速。,\n3,Ice,0,1,D,冰霜,冻结。,\n"),
                HasSubstr("row 4, column name: \"冰霜\" reads like that of skill 2"));
    // Capitals, the double blank and the trailing tab all fold away, leaving the same description
    // as skill 1.
    EXPECT_THAT(ErrorWith("Skill.csv", twoIceCards + "Hail,\"ATTACK  +20%.\t\",\n"),
                HasSubstr("reads like that of skill 1"));
    EXPECT_THAT(ErrorWith("Level.csv", "id,exp\n1,5\n1,6\n"), HasSubstr("row 3, column id: \"1\" is used twice"));
    EXPECT_THAT(ErrorWith("Cost.csv", "id,buy_hero,buy_card\n"), HasSubstr("Cost.csv: the table has no rows"));
}

TEST_F(TableLoaderTest, TablesThatWouldSpoilTheCampaignAreRefused) {
    // Only the first hero comes late, at map 3, and no map opens with a hero of its own.
    const Tables tables = LoadTables(folder.Path());
    for (std::size_t row = 0; row < tables.hero.Data.size(); ++row) {
        // Rewrites the column in every row, so the cases below do not depend on the unlock maps in
        // the game's own table.
        folder.Write("Hero.csv", WithCell("Hero.csv", "unlock_map", row == 0 ? "3" : "1", row));
    }
    for (std::size_t row = 0; row < tables.map.Data.size(); ++row) {
        folder.Write("Map.csv", WithCell("Map.csv", "pick_hero", "0", row));
    }
    const std::string late = Fmt("{}", tables.hero.Data.front().id);
    const std::string rewards = "id,map_id,wave_num,reward_gold,reward_card_types,reward_card_count\n";
    const std::string rungs = "id,up_type,effect,cost,stage\n";
    struct Case {
        const char* file;
        std::string contents, error;  ///< No error: the tables load.
    };
    const Case cases[]{
        {"Map.csv", WithCell("Map.csv", "pick_hero", late, 0),
         Fmt("row 2, column pick_hero: \"{}\" is not unlocked by map 1: Hero.csv unlocks it at map 3", late)},
        {"Map.csv", WithCell("Map.csv", "pick_hero", late, 2), ""},
        {"RewardProgress.csv", rewards + "1,3,2,0,0,0\n2,3,2,0,0,0\n3,2,4,0,0,0\n",
         "row 4, column map_id: \"2\" must not be below 3, the map of the reward before it"},
        {"RewardProgress.csv", rewards + "1,2,4,0,0,0\n2,3,1,0,0,0\n3,3,0,0,0,0\n",
         "row 4, column wave_num: \"0\" must not be below 1, the wave of the reward before it "
         "on map 3"},
        {"Enhance.csv",
         rungs + "1,Player_Atk,8,1,1\n2,Player_BaseHeart,9,1,1\n3,Player_Atk,8,1,1\n4,Player_Atk,7,1,1\n",
         "row 5, column effect: \"7\" must not be below 8, the Player_Atk total before it"},
        {"Enhance.csv", rungs + "1,Player_Atk,8,1,1\n2,Enemy_MoveSpeed,-3,1,1\n",
         "row 3, column effect: \"-3\" must not be below 0, the Enemy_MoveSpeed total before it"},
    };
    for (const auto& [file, contents, error] : cases) {
        const std::string line = error.empty() ? "" : Fmt("{}: {}", (folder.Path() / file).string(), error);
        // The whole line is compared, folder path included, so a second complaint or a missing
        // part would fail the case.
        EXPECT_EQ(ErrorWith(file, contents), line) << contents;
    }
}

TEST_F(TableLoaderTest, ACutOrRandomFileLoadsOrGivesOneLine) {
    // Lists the game's own folder, while the files rewritten in the loop are those of the copy.
    for (const auto& entry : std::filesystem::directory_iterator(Application::Current().assetFolder / "tables")) {
        const std::string file = entry.path().filename().string();
        std::string contents = folder.Read(file);
        for (std::size_t tenths = 0; tenths < 10; ++tenths) {
            // Cuts from nothing up to nine tenths of the file. A cut may happen to leave a valid
            // table, so no error is accepted too; what is ruled out is a message of several lines.
            EXPECT_THAT(ErrorWith(file, contents.substr(0, contents.size() * tenths / 10)),
                        testing::Not(HasSubstr("\n")));
        }
        // Random bytes may include line breaks, which must not reach the message. Unlike a cut
        // file, this one has to be refused, with its name in the error.
        for (char& byte : contents) byte = static_cast<char>(Random::Range(0, 256));
        EXPECT_THAT(ErrorWith(file, contents), testing::AllOf(HasSubstr(file), testing::Not(HasSubstr("\n"))));
    }
}

}  // namespace
