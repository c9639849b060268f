/*
 * Checks files, settings and the loosely typed values of the storage code, including what happens
 * when the disk or the content is bad. File tests write below the writable folder and read back,
 * and several also require that no stray files remain. Settings live in memory until flush writes
 * them to a JSON file, which a new Settings object then reads. Failures show in return values and,
 * where they matter, in one log entry.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Value.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StageTest.h"

#include <filesystem>

namespace engine {
namespace {

using FilesTest = StageTest;
using SettingsTest = StageTest;

TEST_F(FilesTest, SearchesTheFoldersInOrderAndThenThePackageRoot)
{
    const std::string first = files::getWritablePath() + "first";
    const std::string second = files::getWritablePath() + "second";
    // Each file contains the path of its own folder, so reading one tells which folder was found.
    for (const std::string& folder : {first, second})
        ASSERT_TRUE(files::write(shell::requireWritableFolder(folder) + "/twin.txt", folder));

    // A folder that does not exist is passed over, and a relative one lies within the package.
    // Order decides between the twins, while a full path skips the search.
    files::setSearchPaths({"nowhere", second, first, "sound"});
    EXPECT_EQ(files::read("twin.txt"), second);
    EXPECT_EQ(files::read(first + "/twin.txt"), first);
    EXPECT_EQ(files::find("voice over1/map page.mp3"), device.getPackageFolder() + "/sound/voice over1/map page.mp3");
    EXPECT_TRUE(files::exists("sound/voice over1/map page.mp3"));
}

TEST_F(FilesTest, WhatIsNoFileIsQuietlyAbsent)
{
    const auto linesBefore = logLines();
    // Folders count as absent too, and so does the empty path. None of these may add to the log.
    for (const char* path : {"missing.png", "", "sound", "/", "/missing.png"}) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_EQ(files::read(path), std::nullopt) << path;
    }
    EXPECT_EQ(logLines(), linesBefore);
}

TEST_F(FilesTest, WritesReplacesAndRemoves)
{
    const std::string path = files::getWritablePath() + "note";
    // The length is given because a plain literal would stop at the zero byte. The empty string
    // then replaces longer content, and must read back as an empty file, not as a missing one.
    for (const std::string& bytes : {std::string("a\0\r\nb", 5), std::string()}) {
        ASSERT_TRUE(files::write(path, bytes));
        EXPECT_EQ(files::read(path), bytes);
    }
    EXPECT_TRUE(files::remove(path));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(files::remove(path));
    EXPECT_TRUE(std::filesystem::is_empty(files::getWritablePath()));
    EXPECT_FALSE(files::remove(files::getWritablePath()));
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomIsReportedAndKeepsTheOldFile)
{
    const std::string path = files::getWritablePath() + "photo";
    ASSERT_TRUE(files::write(path, "old"));

    {
        // The shortage lasts as long as this object, so the block ends it before the file is read
        // and removed.
        const FullDisk full;
        EXPECT_FALSE(files::write(path, std::string(1000, 'x')));
    }

    EXPECT_EQ(timesLogged(path), 1);
    // The old content survives, so the new bytes may not touch it before they are completely
    // written. The empty folder below shows that the partial copy is cleared away.
    EXPECT_EQ(files::read(path), "old");
    files::remove(path);
    EXPECT_TRUE(std::filesystem::is_empty(files::getWritablePath()));
}

TEST_F(SettingsTest, FlushedValuesReachTheNextRun)
{
    Settings earlier;
    earlier.setBool("music", false);
    earlier.setNumber("volume", 0.3);
    earlier.setText("name", "Zoë \"Z\"");
    ASSERT_TRUE(earlier.flush());
    // Set after the flush, so it must not reach the file: the later object still reads 0.3.
    earlier.setNumber("volume", 0.9);

    Settings later;
    EXPECT_FALSE(later.getBool("music", true));
    EXPECT_EQ(later.getNumber("volume", 1), 0.3);
    EXPECT_EQ(later.getText("name", ""), "Zoë \"Z\"");
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaults)
{
    // Empty, cut short, not an object, not valid text, and twice the wrong type. The default is
    // true so that a 0 taken for false would be noticed.
    for (const char* content : {"", "{\"music\": fal", "[false]", "\xff\xfe", "{\"music\": 0}", "{\"music\": {}}"}) {
        ASSERT_TRUE(files::write(files::getWritablePath() + "settings.json", content));
        EXPECT_TRUE(Settings().getBool("music", true)) << content;
    }
}

TEST_F(SettingsTest, AFailedFlushIsReported)
{
    // Works because the folder is still empty, and leaves flush no place to write to.
    std::filesystem::remove(files::getWritablePath());
    EXPECT_FALSE(Settings().flush());
    EXPECT_EQ(timesLogged("settings.json"), 1);
}

TEST(ValueTest, ConvertsBetweenPlainTypes)
{
    // Fractions are cut towards zero, -2.5 to -2, and numbers too large stop at INT_MAX. The text
    // "false" is untrue although not empty, and words give 0 as a number.
    const struct {
        Value value;
        bool truth;
        int whole;
        const char* text;
    } cases[] = {{{}, false, 0, ""},         {true, true, 1, "true"},       {-2.5, true, -2, "-2.5"},
                 {"12", true, 12, "12"},     {"true", true, 0, "true"},     {"false", false, 0, "false"},
                 {ValueMap(), false, 0, ""}, {1e30, true, INT_MAX, "1e+30"}};
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.value.asText(), expected.text);
        EXPECT_EQ(expected.value.asBool(), expected.truth) << expected.text;
        EXPECT_EQ(expected.value.asInt(), expected.whole) << expected.text;
    }
}

TEST(ValueTest, NestsListsAndMaps)
{
    const Value order = ValueMap{{"fruit", ValueList{"apple", 2}}};
    EXPECT_THAT(order.asMap().at("fruit").asList(), ElementsAre(Value("apple"), Value(2)));
    // Equality compares types as well: the number 2 differs from the text "2", although each
    // converts to the other.
    EXPECT_NE(order, Value(ValueMap{{"fruit", ValueList{"apple", "2"}}}));
    // Asking a map for its list gives an empty list instead of an error.
    EXPECT_THAT(order.asList(), IsEmpty());
}

} // namespace
} // namespace engine
