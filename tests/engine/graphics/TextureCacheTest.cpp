/*
 * Follows textures through the cache: loaded by path, shared, dropped, and loaded again. Live
 * bytes show what is really freed, and comparing pointers shows whether a path gave the same
 * texture. Dropping an entry from the cache only ends the cache's own hold, so a sprite keeps its
 * texture.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/nodes/Sprite.h"
#include "engine/storage/Files.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using TextureCacheTest = StageTest;

constexpr Color red{255, 0, 0};

TEST_F(TextureCacheTest, FreesWhatIsUnusedAndNeverHarmsWhatIsShown)
{
    // Other textures may be alive already, so the checks use the difference: 100 and 400 pixels at
    // 4 bytes each.
    const std::size_t before = Texture::getLiveBytes();
    auto* sprite = stage()->add<Sprite>({50, 50}, 0, makePicture("shown.png", Size(10, 10), red));
    textures().get(makePicture("idle.png", Size(20, 20)));
    frame();
    EXPECT_EQ(Texture::getLiveBytes() - before, (100 + 400) * 4U);

    textures().removeUnused();
    frame();
    EXPECT_EQ(Texture::getLiveBytes() - before, 100 * 4U);
    EXPECT_EQ(textures().get("shown.png"), sprite->getTexture());

    textures().removeAll();
    frame();
    EXPECT_EQ(pixelAt({50, 50}), red);
    // The cache was emptied, yet it finds the texture the sprite still holds instead of loading a
    // second copy.
    EXPECT_EQ(textures().get("shown.png"), sprite->getTexture());

    // Needed again before the sprite goes, so that neither the cache nor the sprite holds the
    // texture.
    textures().removeAll();
    sprite->removeFromParent();
    frame();
    EXPECT_EQ(Texture::getLiveBytes(), before);
}

TEST_F(TextureCacheTest, BackgroundLoadsAnswerEveryoneLaterWithTheCachedTexture)
{
    std::vector<Texture*> answers;
    const auto note = [&](Texture* texture) { answers.push_back(texture); };
    textures().getInBackground(makePicture("late.png", Size(8, 8)), note);
    textures().getInBackground("late.png", note);
    Texture* meanwhile = textures().get("late.png");
    // The picture is already loaded by the direct call, but the waiting callbacks are still not
    // called before a frame runs.
    EXPECT_THAT(answers, IsEmpty());
    frame();
    textures().getInBackground("late.png", note);
    textures().getInBackground("absent.png", note);
    frame();
    EXPECT_THAT(answers, ElementsAre(meanwhile, meanwhile, meanwhile, nullptr));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(TextureCacheTest, ALargePictureShowsInItsFirstFrameAndADamagedOneShowsNothing)
{
    stage()->add<Sprite>({50, 50}, 0, makePicture("large.png", Size(400, 300), red));
    const std::string damaged = makePicture("damaged.png", Size(400, 300), colors::white);
    std::string bytes = files::read(damaged).value_or("");
    // Overwrites eight bytes in the middle with eight others, so the length and the header stay as
    // they were.
    bytes.replace(bytes.size() / 2, 8, "scribble");
    ASSERT_TRUE(files::write(files::find(damaged), bytes));
    // Lies above the red sprite, so whatever it drew at this spot would cover the red checked
    // below.
    stage()->add<Sprite>({50, 50}, 1, damaged);

    EXPECT_EQ(pixelAt({50, 50}), red);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(TextureCacheTest, ASavedPictureIsFoundOnceItHasBeenWritten)
{
    const std::string path = files::getWritablePath() + "photo.png";
    EXPECT_EQ(textures().get(path), nullptr);
    ASSERT_TRUE(Image(3, 2).save(path));
    // The earlier miss on this path must not be remembered once the file exists.
    ASSERT_NE(textures().get(path), nullptr);
    // Adding under a cached path replaces the entry: the size is now 5 by 5, not 3 by 2.
    EXPECT_EQ(textures().add(path, Image(5, 5))->getSize(), Size(5, 5));
}

} // namespace
} // namespace engine
