/*
 * Checks the cutting of text into pieces, at a separator or out of a braced list.
 */
#include "depends/text/StringHelper.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Pieces = std::vector<std::string>;

TEST(StringHelperTest, SplitAppendsEveryPieceEvenEmptyOnes)
{
    // In ::a:::b the separator is matched from the left, so the third colon stays with the b; an
    // empty separator leaves the text whole.
    const std::tuple<std::string, std::string, Pieces> cases[] = {
        {"abc", ",", {"old", "abc"}}, {"a,b,", ",", {"old", "a", "b", ""}}, {"::a:::b", "::", {"old", "", "a", ":b"}},
        {"", ",", {"old", ""}},       {"abc", "", {"old", "abc"}},
    };
    for (const auto& [text, separator, expected] : cases) {
        Pieces pieces{"old"};
        StringHelper::split(text, separator, pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(StringHelperTest, SplitWithFormTakesOnlyAFlatBracedList)
{
    Pieces pieces;
    for (const char* text : {"", "{}", "{1,{2}}", "}{", "{1", "1}", "1,2"})
        EXPECT_FALSE(ZBQFrameWorkHelper::splitWithForm(text, pieces)) << text;
    // Only the first list is taken; text around it is no obstacle.
    EXPECT_TRUE(ZBQFrameWorkHelper::splitWithForm("at {1,2,3} or {4}", pieces));
    EXPECT_EQ(pieces, (Pieces{"1", "2", "3"}));
}

} // namespace
} // namespace game
