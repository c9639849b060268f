/*
 * Checks a canvas that nodes are painted into and that is then read back as an image, saved to a
 * file or shown on stage. Image rows count down from the top while stage points count up from the
 * bottom, so the first test looks at both to prove the picture upright.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/storage/Files.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using RenderTextureTest = StageTest;

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

TEST_F(RenderTextureTest, PaintsANodeAloneAtOnePixelAPointAndShowsItUprightAndCentred)
{
    device.resize({1920, 1280});
    auto* holder = stage()->add<Node>({500, 500}, 0);
    holder->setScale(3);
    holder->setVisible(false);
    // The fraction of a size is dropped: 40.9 points become 40 pixels.
    auto* canvas = stage()->add<RenderTexture>({100, 100}, 0, Size(40.9, 20));
    canvas->clear(blue);
    // The holder's scale and invisibility must not count, but the layer's own position does: 8 by
    // 5 points give 40 red pixels, in columns 2 to 9 of the bottom five rows.
    canvas->paint(holder->add<ColorLayer>({2, 0}, 0, red, Size(8, 5)));

    const Image image = canvas->readImage();
    ASSERT_EQ(image.getSize(), Size(40, 20));
    EXPECT_EQ(std::ranges::count(image.getPixels(), red), 40);
    EXPECT_EQ(image.at(2, 19), red);
    // Centred on (100, 100), the canvas covers x 80 to 120 and y 90 to 110, with the red from x 82
    // to 90 and y 90 to 95.
    EXPECT_EQ(pixelAt({85, 92}), red);
    EXPECT_EQ(pixelAt({85, 108}), blue);
    EXPECT_EQ(pixelAt({78, 92}), colors::black);
}

TEST_F(RenderTextureTest, SavesStraightAlphaAndANewSaveReplacesTheCachedPicture)
{
    constexpr Color glass{200, 100, 50, 128};
    auto* canvas = create<RenderTexture>(Size(8, 8));
    canvas->paint(create<ColorLayer>(glass, Size(4, 8)));
    const std::string path = canvas->saveToFile("photo.png");
    ASSERT_EQ(path, files::getWritablePath() + "photo.png");
    // Straight alpha keeps the colour unmultiplied: red comes back near 200, not as 200 * 128 /
    // 255 = 100.
    EXPECT_THAT(Image::load(path).at(1, 1), isNear(glass));
    EXPECT_EQ(Image::load(path).at(6, 1), colors::transparent);

    // Loads the first picture, so that a stale cached copy would show up in the sprite below.
    create<Sprite>(path);
    canvas->clear(blue);
    stage()->add<Sprite>({50, 50}, 0, canvas->saveToFile("photo.png"));
    EXPECT_EQ(pixelAt({50, 50}), blue);
    // The folder part of this path is already a file, so the save must fail, which an empty path
    // reports.
    EXPECT_EQ(canvas->saveToFile("photo.png/inside_a_file.png"), "");
}

TEST_F(RenderTextureTest, AnEraserWorksWhereItsPictureIsTransparent)
{
    auto* canvas = create<RenderTexture>(Size(20, 10));
    canvas->clear(red);
    auto* eraser = create<Sprite>(create<Texture>(Image(10, 10)));
    // What is on the canvas gets multiplied by the source's alpha: 255 * 0 = 0 under the
    // transparent picture. The right half is not covered and stays red.
    eraser->setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
    canvas->paint(eraser, Transform::of({5, 5}));
    EXPECT_EQ(canvas->readImage().at(5, 5), colors::transparent);
    EXPECT_EQ(canvas->readImage().at(15, 5), red);
}

TEST_F(RenderTextureTest, AnEmptyCanvasStaysEmpty)
{
    // Half a point rounds down to no pixels at all, and clearing or painting such a canvas must do
    // no harm.
    auto* canvas = stage()->add<RenderTexture>({50, 50}, 0, Size(0.5, 30));
    canvas->clear(red);
    canvas->paint(create<ColorLayer>(red));
    EXPECT_TRUE(canvas->readImage().isEmpty());
    EXPECT_EQ(pixelAt({50, 50}), colors::black);
}

} // namespace
} // namespace engine
