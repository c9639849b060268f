/*
 * Checks breakLines() with a simple measure in place of a font: the caller's function decides
 * whether a line fits.
 */
#include "engine/graphics/LineBreaking.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LineBreakingTest, BreaksAtSpacesAndInsideWordsOnlyWhereAllowedAndNeeded)
{
    const struct {
        std::string text;
        bool insideWords;
        std::vector<std::string> lines;
    } cases[] = {
        {"", true, {}},
        {"an egg or   jam", false, {"an egg", "or", "jam"}},
        {"a melon", true, {"a", "melon"}},
        {"a strawberry pie", false, {"a", "strawberry", "pie"}},
        {"a strawberry b", true, {"a", "strawb", "erry b"}},
        {"egg\n\njam", false, {"egg", "", "jam"}},
        {"ééééé", true, {"ééé", "éé"}},
    };
    for (const auto& each : cases) {
        const auto fits = [](const std::string& line) { return line.size() <= 6; };
        EXPECT_EQ(breakLines(each.text, fits, each.insideWords), each.lines) << each.text;
    }
}

TEST(LineBreakingTest, EndsEvenWhenNothingFits)
{
    // Each line still takes one character, otherwise the loop would not advance.
    const auto never = [](const std::string&) { return false; };
    EXPECT_EQ(breakLines("é b", never, true), (std::vector<std::string>{"é", "b"}));
}

} // namespace
} // namespace engine
