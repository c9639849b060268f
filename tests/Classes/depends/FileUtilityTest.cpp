/*
 * Exercises path handling, creation and removal on real files, inside a temporary folder that is
 * made the current one, so the tests use relative paths. The removal tests build trees with a link
 * or great depth and then look at what is left.
 */
#include "depends/files/FileUtility.h"

#include "depends/files/ZBQFileUtility.h"
#include "shell/common/Folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace game {
namespace {

namespace fs = std::filesystem;

class FileUtilityTest : public testing::Test {
protected:
    FileUtilityTest() { fs::current_path(root.getPath()); }
    // Leaves the folder before root, a member, is destroyed after this body.
    ~FileUtilityTest() override { fs::current_path(before); }

    fs::path before = fs::current_path();
    shell::TemporaryFolder root;
};

TEST_F(FileUtilityTest, CutsAndJoinsPaths)
{
    for (const auto& [path, folder] :
         {std::pair{"dir/sub/file", "dir/sub"}, {"a/b.png", "a"}, {"/b.png", "/"}, {"b.png", "b.png"}, {"", ""}})
        EXPECT_EQ(FileUtility::getFileDirectory(path), folder);

    const std::string longName(9000, 'x');
    std::string path;
    FileUtility::getFilePath("a/", "b", path);
    EXPECT_EQ(path, "a/b");
    ZBQFileUtility::get_file_path(longName, longName, path);
    EXPECT_EQ(path, longName + "/" + longName);
}

TEST_F(FileUtilityTest, CreatesFoldersAndFilesAndSaysWhenItCannot)
{
    // A mask of 077 would take the rights from group and others; the folder must get them all the
    // same, and the next umask call both restores the mask and shows that 077 was left in force.
    const mode_t mask = umask(077);
    EXPECT_TRUE(ZBQFileUtility::createDirectory("album"));
    EXPECT_EQ(umask(mask), 077);
    EXPECT_EQ(fs::status("album").permissions(), fs::perms::all);
    EXPECT_TRUE(ZBQFileUtility::createDirectory("album"));

    EXPECT_FALSE(FileUtility::isFileExist("album/photo"));
    std::ofstream("album/photo") << "pixels";
    EXPECT_TRUE(FileUtility::isFileExist("album/photo"));
    // Succeeds on a file that is there already, and empties it.
    EXPECT_TRUE(FileUtility::createFile("album/photo"));
    EXPECT_EQ(fs::file_size("album/photo"), 0);

    EXPECT_FALSE(FileUtility::createDirectory("album/photo"));
    for (const char* impossible : {"", "missing/child"}) {
        EXPECT_FALSE(FileUtility::createDirectory(impossible));
        EXPECT_FALSE(FileUtility::createFile(impossible));
    }
}

TEST_F(FileUtilityTest, RemoveDirEmptiesAFolderButNeverFollowsALink)
{
    fs::create_directories("album/old/older");
    fs::create_directory("precious");
    for (const char* file : {"album/a", "album/old/older/b", "precious/c"})
        ASSERT_TRUE(FileUtility::createFile(file));
    fs::create_directory_symlink("../precious", "album/link");
    EXPECT_FALSE(FileUtility::isDir("album/link") || ZBQFileUtility::is_file("album/link"));

    for (const char* path : {"album/link", "album", "missing"})
        EXPECT_TRUE(FileUtility::removeDir(path));
    // What remains is the link: removeDir neither deletes nor enters it, still answers true, and
    // keeps the folder it was given.
    EXPECT_EQ(std::distance(fs::directory_iterator("album"), {}), 1);
    EXPECT_TRUE(ZBQFileUtility::is_dir("album"));
    EXPECT_TRUE(FileUtility::isFile("album/link/c"));

    EXPECT_TRUE(FileUtility::removeDir("precious/c"));
    EXPECT_TRUE(fs::is_empty("precious"));
}

TEST_F(FileUtilityTest, RemoveDirReachesDeeperThanAPathCanName)
{
    const std::string name(200, 'd');
    // Thirty names of 200 letters come to over 6000 characters, more than the 4096 Linux allows in
    // a path, so the tree is built by stepping into each folder.
    for (int depth = 0; depth < 30; ++depth) {
        fs::create_directory(name);
        fs::current_path(name);
    }
    ASSERT_TRUE(FileUtility::createFile("deep"));
    fs::current_path(root.getPath());
    EXPECT_TRUE(FileUtility::removeDir(name));
    EXPECT_TRUE(fs::is_empty(name));
}

} // namespace
} // namespace game
