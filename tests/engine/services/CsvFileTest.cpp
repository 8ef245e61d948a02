/*
 * Pins down how CSV text becomes cells and how errors name the place. The row numbers in messages
 * are those a spreadsheet shows, counted over the header and over rows that hold no data, while
 * the indices given to Cell and Reject count only the rows kept.
 */
#include <gmock/gmock.h>

#include "engine/services/CsvFile.h"
#include "support/Fatal.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

TEST(CsvFileTest, ReadsWhatASpreadsheetExportsAndCountsRowsAsItDoes) {
    const TempFolder folder;
    // Holds a byte order mark, a quoted cell with a comma, doubled quotes and a line break, then a
    // blank row, a row of empty cells and a last row without a line end.
    folder.Write("T.csv", "\xEF\xBB\xBFid,text\r\n1,\"a, \"\"b\"\"\r\nc\"\r\n\r\n,\r\n2,");
    const CsvFile file(folder / "T.csv");

    ASSERT_EQ(file.RowCount(), 2U);
    EXPECT_EQ(file.Cell(0, file.ColumnIndex("text")), "a, \"b\"\r\nc");
    EXPECT_EQ(file.Cell(1, file.ColumnIndex("text")), "");
    // Index 1 is row 5: the header is 1, the quoted row 2, and the two skipped rows are 3 and 4.
    EXPECT_THAT(FatalErrorOf([&] { file.Reject(1, "id", "is odd"); }),
                HasSubstr("T.csv: row 5, column id: \"2\" is odd"));
    // The cell quoted here contains a line break, which must not split the message.
    EXPECT_THAT(FatalErrorOf([&] { file.Reject(0, "text", "is odd"); }), testing::Not(HasSubstr("\n")));
}

TEST(CsvFileTest, AMalformedFileIsRefusedWithThePlace) {
    const TempFolder folder;
    const auto error = [&] { return FatalErrorOf([&] { CsvFile(folder / "T.csv").ColumnIndex("a"); }); };
    EXPECT_THAT(error(), HasSubstr("T.csv: the file is missing"));

    const std::pair<const char*, const char*> cases[]{
        {"", "the file is empty"},
        {"a,b\n1,2\n3", "row 3, column b: the cell is missing"},
        {"a,b\n1,2,3\n", "row 2, column 3:"},
        {"a,b\n1,x\"y\n", "row 2, column b: a quote"},
        {"a,b\n1,2\n\"3,4\n", "row 3, column a: a quote"},
        {"b\n1\n", "row 1, column a: the column is missing"},
        {"a,a\n", "row 1, column a: the column is repeated"},
    };
    for (const auto& [text, message] : cases) {
        folder.Write("T.csv", text);
        EXPECT_THAT(error(), HasSubstr(message));
    }
}

}  // namespace
