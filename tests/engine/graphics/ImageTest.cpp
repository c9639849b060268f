/*
 * Writes pictures, reads them back and compares pixels, then feeds the decoders damaged input. PNG
 * data has two readers: decodeCommonPng() for the usual kind and a general one behind it, and both
 * must agree. Failures give an empty image; whether they also count as a fault depends on where
 * the file lies, in the package or in the writable folder.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/ImageFormats.h"
#include "engine/graphics/Png.h"
#include "engine/storage/Files.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using ImageTest = StageTest;

// Alpha is random as well, so colours under nearly clear pixels are tested too; these would lose
// bits if they were stored premultiplied.
Image noise(int width, int height)
{
    Image image(width, height);
    const auto next = [] { return static_cast<std::uint8_t>(lrand48()); };
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image.at(column, row) = {next(), next(), next(), next()};
    return image;
}

TEST_F(ImageTest, PngKeepsEveryByte)
{
    const Image image = noise(37, 23);
    const Image loaded = Image::load(makePicture("noise.png", image));
    EXPECT_EQ(loaded.getSize(), image.getSize());
    EXPECT_EQ(loaded.getPixels(), image.getPixels());
}

TEST_F(ImageTest, OurPngReaderAgreesWithTheGeneralOne)
{
    for (const char* path : {"ui/home/bg.png", "ui/choose/box_open.png", "ui/eat1.png"}) {
        std::string bytes = files::read(path).value();
        const Image ours = decodeCommonPng(bytes);
        ASSERT_FALSE(ours.isEmpty()) << path;

        // A chunk that only the general reader accepts; it is damaged, so that reader skips it.
        constexpr std::size_t afterHeader = 33;
        // The 33 bytes are the PNG signature (8) and the IHDR chunk (25). The explicit length of
        // 12 is needed because the text contains zero bytes.
        bytes.insert(afterHeader, std::string("\0\0\0\0tRNS\0\0\0\0", 12));
        // Proves that the fast reader gives up on this data, so the load below really goes through
        // the general one.
        ASSERT_TRUE(decodeCommonPng(bytes).isEmpty());
        EXPECT_TRUE(Image::load(makeFile("general.png", bytes)).getPixels() == ours.getPixels()) << path;
    }
}

TEST_F(ImageTest, JpegKeepsColoursAndLaysTransparencyOverWhite)
{
    Image image(48, 48);
    // Only the upper half is painted; the lower half stays clear and must come out white. The
    // sampled rows 4 and 44 keep well away from the edge at row 24, where JPEG blurs.
    for (int row = 0; row < 24; ++row)
        std::fill_n(&image.at(0, row), 48, Color{200, 60, 20});
    const Image loaded = Image::load(makePicture("half.jpg", image));
    ASSERT_EQ(loaded.getSize(), image.getSize());
    EXPECT_THAT(loaded.at(20, 4), isNear(Color{200, 60, 20}, 4));
    EXPECT_THAT(loaded.at(20, 44), isNear(colors::white, 4));
    // These two bytes open a JPEG, so the file name's ending did choose the format.
    EXPECT_TRUE(files::read("half.jpg")->starts_with("\xff\xd8"));
}

TEST_F(ImageTest, ABrokenPackageFileIsOneFault)
{
    const auto firstHalfOf = [&](const std::string& name) {
        const std::string whole = *files::read(makePicture(name, noise(64, 64)));
        return whole.substr(0, whole.size() / 2);
    };
    for (const std::string& path :
         {makeFile("cut.png", firstHalfOf("whole.png")), makeFile("cut.jpg", firstHalfOf("whole.jpg")),
          makeFile("empty.png", ""), makeFile("text.png", "no picture"), std::string("absent.png")}) {
        EXPECT_TRUE(Image::load(path).isEmpty()) << path;
        // The second load of the same path must fail quietly, leaving one fault for both.
        EXPECT_TRUE(Image::load(path).isEmpty()) << path;
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(ImageTest, APngCutAnywhereIsRefused)
{
    std::string whole = encodePng(noise(3, 3));
    constexpr std::size_t afterHeader = 33;
    whole.insert(afterHeader, std::string("\0\0\0\0tRNS\0\0\0\0", 12)); // for the general reader
    // Without this check the loop would also pass if the complete data were refused. The tiny 3 by
    // 3 picture keeps the number of prefixes small.
    ASSERT_FALSE(decodeImage(whole).isEmpty());
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(decodeImage(whole.substr(0, length)).isEmpty()) << length;
}

TEST_F(ImageTest, ABrokenSavedPictureIsLoggedButIsNoFault)
{
    const std::string path = files::getWritablePath() + "photo.png";
    ASSERT_TRUE(files::write(path, "no picture"));
    EXPECT_TRUE(Image::load(path).isEmpty());
    // The same text in the package would be a fault; in the writable folder it is only logged.
    EXPECT_EQ(timesLogged(path), 1);
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(ImageTest, AFailedSaveIsReported)
{
    const std::string path = files::getWritablePath() + "photo.png";
    // An empty image cannot be saved, and the attempt must not leave a file behind.
    EXPECT_FALSE(Image().save(path));
    EXPECT_FALSE(files::exists(path));
    ASSERT_TRUE(Image(2, 2).save(path));
    // The path treats the picture saved just before as a folder, so the write has to fail.
    EXPECT_FALSE(Image(2, 2).save(path + "/inside_a_file.png"));
}

} // namespace
} // namespace engine
