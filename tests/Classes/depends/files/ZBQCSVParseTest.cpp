/*
 * Writes short byte strings to files, parses them and compares the resulting table, printed as
 * bracketed rows, with the expected text. A second test looks cells up by heading and by position.
 */
#include "depends/files/CSVParse.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

using ZBQCSVParseTest = StageTest;

/// Every row in brackets, padded to the table's width.
std::string describe(const ZBQCSVParse& table)
{
    std::string text;
    for (int row = 0; row < table.getRows(); ++row) {
        for (int column = 0; column < table.getColumnCount(); ++column)
            text += (column == 0 ? "[" : "|") + table.getData(row, column);
        text += "]";
    }
    return text;
}

TEST_F(ZBQCSVParseTest, SplitsRecordsAndFields)
{
    // A carriage return ends a record and blank records are skipped. A lone line feed stays part
    // of its field, as between b and c in the third case.
    const std::pair<const char*, const char*> cases[] = {
        {"h1,h2\r\n\r\na,b\r\n", "[h1|h2][a|b]"},
        {"h1,h2\ra", "[h1|h2][a|]"},
        {"a,b\nc,d\n", "[a|b\nc|d]"},
        {",a,,b,", "[|a||b|]"},
        {"\"a,b\",\"c\"", "[a,b|c]"},
        {"\"x\"y,z", "[x||z]"},
        {"\"abc", "[|abc]"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(describe(*create<ZBQCSVParse>(makeFile("table.csv", bytes))), expected);
}

TEST_F(ZBQCSVParseTest, FindsCellsByHeadingAndNothingOutsideTheTable)
{
    const auto* table = create<CSVParse>(makeFile("table.csv", "name,pieces\rpear,4\rfig\r"));
    EXPECT_EQ(table->getDatas(1, "pieces"), "4");
    // The row of fig has no second field, so the lookup gives -1.
    EXPECT_EQ(table->findColsData(2, "pieces"), -1);
    // The joined text is empty only if all three lookups are: an unknown heading, row 3 of rows 0
    // to 2, and a negative row.
    EXPECT_EQ(table->getDatas(1, "colour") + table->getData(3, 0) + table->getData(-1, 0), "");
    EXPECT_FALSE(create<CSVParse>("missing.csv"));
}

} // namespace
} // namespace game
