/*
 * Feeds map texts to the parser and checks the cells it makes or the error it stops with. A forked
 * map shows how road ids and areas are given out, and a list of faulty texts fixes the wording and
 * the row of each message. Random damage to the same fork then has to end in either a proper error
 * or a map that can be built, and the last test covers faults in reading a folder.
 */
#include "content/maps/MapLayout.h"
#include "content/maps/Maps.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"
#include "support/Fatal.h"
#include "support/TempFolder.h"

using namespace Content;
using namespace Engine;

namespace {

using MapLayoutTest = EngineTest;

constexpr std::string_view Fork = R"(// The left branch comes down early, the right one late.
theme Frost
#1 S1 #1
^0 T2 #1  // A comment.
#0 ~~ ^0
#0 #0 #0
o0 C0 *0
)";

TEST_F(MapLayoutTest, BranchesShareTheirIdsAndKeepTheirAreas) {
    // As an editor of another system saves it.
    std::string text = "\xEF\xBB\xBF";
    // With the byte order mark in front and a carriage return before each line feed, the text has
    // to parse just like plain text.
    for (const char letter : Fork) text += letter == '\n' ? "\r\n" : std::string(1, letter);
    const MapLayout map = MapLayout::Parse(text, "fork");

    std::vector<int> ids;
    std::vector<int> areas;
    for (const MapCell& cell : map.Cells()) {
        ids.push_back(cell.roadId);
        areas.push_back(cell.area);
    }
    // Ids count the steps from the spawn point, which is 1, so cells equally far along both
    // branches share one. The branches meet at 6, the crystal is 7, and cells off the road have 0.
    EXPECT_EQ(ids, (std::vector{2, 1, 2, 3, 0, 3, 4, 0, 4, 5, 6, 5, 0, 7, 0}));
    // The left branch is area 5 and the right one area 4. The spawn point, the cell where they
    // meet and everything off the road are 0.
    EXPECT_EQ(areas, (std::vector{5, 0, 4, 5, 0, 4, 5, 0, 4, 5, 0, 4, 0, 0, 0}));
    EXPECT_EQ(map.Theme(), MapTheme::Frost);
    EXPECT_TRUE(Near(map.At({-1, 1}).Centre(), {-10, 2.5F, 10}));
}

TEST_F(MapLayoutTest, AFaultGivesItsFileAndRow) {
    // Rows are counted from 1 over all lines of the text. This top takes up rows 1 and 2, so the
    // first row of cells is row 3, and the seventeenth, one too many, is row 19.
    const std::string top = "theme Ember\n\n";
    std::string tall = top;
    for (int row = 0; row < 17; ++row) tall += ".0\n";

    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "row 1: the map has no cells"},
        {"theme Moon\nS0 C0 T1", "row 1: expected \"theme\" and one of Meadow Dunes Frost Marsh Ember"},
        {top + "S0 C0 T1\n.0 .0", "row 4: 2 cells, where the rows above have 3"},
        {top + "S0 C0 X1", "row 3: cell 3 is not a known sign with a level that suits it"},
        {top + "S0 C0 T0", "row 3: cell 3 is not a known sign with a level that suits it"},
        {top + "S0 #9 T1", "row 3: cell 2 is not a known sign with a level that suits it"},
        {tall, "row 19: a map has at most 16 x 16 cells"},
        {top + "S0 C0 .0\n", "row 3: the map has no tile"},
        {top + "#0 C0 T1", "row 3: the map has no spawn point"},
        {top + "S0 C0 T1\n.0 C0 .0", "row 4: cell 2 is a second crystal"},
        {top + "S0 #1 C1 T1", "row 3: cell 2 cannot be reached from the spawn point"},
        {top + "S0 <0 C1 T1", "row 3: cell 2 cannot be reached from the spawn point"},
        {top + "S0 #0 C0\n.0 #0 T1", "row 4: cell 2 is a dead end, or on the longer branch of a fork"},
        {top + "S0 #0 C0\n#0 T1 #0\n#0 #0 #0", "row 5: cell 3 is a dead end, or on the longer branch of a fork"},
        {top + "S0 #0 #0 T1\n#0 #0 #0 C0", "row 4: cell 1 makes more than two ways side by side"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(FatalErrorOf([&text = text] { MapLayout::Parse(text, "bad.txt"); }), "bad.txt, " + message) << text;
    }
}

TEST_F(MapLayoutTest, DamagedTextIsRefusedInOneLineOrStillBuilds) {
    constexpr std::string_view Letters = "#SCT^v<>~.*o0123 \n\xFF";
    // The fixed seed makes every run try the same thousand texts, so a failure can be repeated.
    RandomStream dice(1);
    int built = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string text(Fork);
        const int size = static_cast<int>(text.size());
        // The second half begins after the opening comment, where a changed letter would mean
        // nothing. The upper end of a range is not drawn, so both indexes stay inside their
        // strings.
        text[dice.Range(size / 2, size)] = Letters[dice.Range(0, static_cast<int>(Letters.size()))];
        // Every fourth text is cut short as well, possibly down to nothing.
        if (attempt % 4 == 0) text.resize(dice.Range(0, size));

        const std::string error = FatalErrorOf([&] { Maps::Add("fork", text); });
        // Parsing without an error is not enough: the map must also survive being built, destroyed
        // and followed by a step.
        if (error.empty()) {
            Maps::Templates().front().Instantiate().DestroyNow();
            Step();
            ++built;
        } else {
            ASSERT_TRUE(error.starts_with("fork, row ") && error.find('\n') == std::string::npos) << error;
        }
    }
    // If the parser refused everything, the building branch would go untested.
    EXPECT_GT(built, 20);
}

TEST_F(MapLayoutTest, LoadingNamesTheFolderOrFileAtFault) {
    const TempFolder folder;
    const auto missing = folder / "maps";
    EXPECT_EQ(FatalErrorOf([&] { Maps::Load(missing); }), missing.string() + ": the folder cannot be read");

    const auto file = folder / "Map01.txt";
    // The tile stands between the spawn point and the crystal and cuts the road. Only the file and
    // the row are compared below, not the wording.
    folder.Write("Map01.txt", "theme Dunes\nS0 T1 C0");
    EXPECT_TRUE(FatalErrorOf([&] { Maps::Load(folder.Path()); }).starts_with(file.string() + ", row 2: "));
}

}  // namespace
