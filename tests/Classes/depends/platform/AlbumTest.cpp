/*
 * Saves plain coloured pictures through both album facades and reads the files back from disk. The
 * storage path comes from scripted Java answers that point into the device's writable folder, and
 * the tests vary it or block the album directory to provoke failures.
 */
#include "depends/component/platform/android/STSystemFunction.h"
#include "depends/component/platform/android/ZBQInternalLibManager.h"
#include "engine/storage/Files.h"
#include "tests/support/ScriptedJavaTest.h"

#include <ctime>

namespace game {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

class AlbumTest : public ScriptedJavaTest {
protected:
    AlbumTest()
    {
        // One file name is in local time, so the zone is fixed. In this notation UTC-2 lies two
        // hours east of UTC, which turns 1700000000 seconds into 2023-11-15 00:13:20.
        setenv("TZ", "UTC-2", true);
        tzset();
        useStorage(storage);
    }

    void useStorage(const std::string& path)
    {
        // Each facade asks its own component for the path, so both need the answer.
        answer("system.getSdCardPath", path);
        answer("second.getSdCardPath", path);
    }

    /// Saves through both facades, and returns what they reported.
    static std::vector<bool> save(Color fill, const std::string& album = "Album")
    {
        std::vector<bool> reports;
        // Writes to a local of save, so saveToAlbum has to report before it returns.
        const auto note = [&](bool saved) { reports.push_back(saved); };
        ZBQInternalLibManager::getInstance()->saveToAlbum(Image(8, 8, fill), note, album);
        STSystemFunction().saveToAlbum(Image(8, 8, fill), note, album);
        return reports;
    }

    const std::string storage = device.getWritableFolder();
};

TEST_F(AlbumTest, PhotosOfOneMomentDoNotReplaceEachOther)
{
    EXPECT_THAT(save(red), ElementsAre(true, true));
    EXPECT_THAT(save(blue), ElementsAre(true, true));
    const StringList calls = takeCalls();
    for (const std::string name : {"2023-11-15 00:13:20", "1700000000033"}) {
        const std::string stem = storage + "/Album/" + name;
        ASSERT_TRUE(files::exists(stem + ".jpg") && files::exists(stem + " (2).jpg")) << name;
        // The tolerance allows for the losses of JPEG compression.
        EXPECT_THAT(Image::load(stem + ".jpg").at(4, 4), isNear(red, 4));
        EXPECT_THAT(Image::load(stem + " (2).jpg").at(4, 4), isNear(blue, 4));
        EXPECT_THAT(calls, Contains(HasSubstr(".refreshDCIM(" + stem + " (2).jpg)")));
    }
}

TEST_F(AlbumTest, AFileInTheAlbumsPlaceIsAFailure)
{
    // A plain file takes the directory's name; saving must fail and leave its content as it was.
    ASSERT_TRUE(files::write(storage + "/Album", "mine"));
    EXPECT_FALSE(ZBQInternalLibManager::getInstance()->createDirectory(storage + "/Album"));
    EXPECT_THAT(save(red), ElementsAre(false, false));
    EXPECT_EQ(files::read(storage + "/Album"), "mine");
}

TEST_F(AlbumTest, WithoutAStoragePathNothingIsWrittenBelowTheRoot)
{
    useStorage("");
    // The album name repeats the storage path without its first slash. Joined to an empty path
    // with a slash in between, it would lead back into the writable folder, where the check below
    // would find the directory.
    const std::string reachableFromRoot = storage.substr(1) + "/Album";
    EXPECT_THAT(save(red, reachableFromRoot), ElementsAre(false, false));
    EXPECT_NE(access((storage + "/Album").c_str(), F_OK), 0);
}

} // namespace
} // namespace game
