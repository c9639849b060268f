/*
 * Checks how a sprite places, turns, cuts, tints and blends its picture, and how a progress bar
 * uncovers one. A picture with four differently coloured quarters makes orientation visible: tests
 * change the sprite, then sample four points around its centre at (100, 100). A reach just inside
 * the expected edge proves the picture is there, and one just outside proves that it ends.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/ProgressBar.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white = colors::white, black = colors::black;

class SpriteTest : public StageTest {
protected:
    /// 40 points square: red and green above, blue and white below.
    std::string quarters()
    {
        Image image(40, 40);
        // Row 0 is the top of an image, so the rows below 20 form the upper half.
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 40; ++column)
                image.at(column, row) = row < 20 ? (column < 20 ? red : green) : (column < 20 ? blue : white);
        return makePicture("quarters.png", image);
    }

    /// In reading order, round (100, 100).
    std::vector<Color> cornersAt(double reach)
    {
        // Stage y grows upwards, so the upper pair adds the reach to y. A 40 point picture ends 20
        // from the centre: 18 lies inside it and 22 outside.
        return {pixelAt({100 - reach, 100 + reach}), pixelAt({100 + reach, 100 + reach}),
                pixelAt({100 - reach, 100 - reach}), pixelAt({100 + reach, 100 - reach})};
    }
};

TEST_F(SpriteTest, IsUprightAndCentredAndCanBeMirroredOrTurnedClockwise)
{
    auto* sprite = stage()->add<Sprite>({100, 100}, 0, quarters());
    EXPECT_THAT(cornersAt(18), ElementsAre(red, green, blue, white));
    EXPECT_THAT(cornersAt(22), testing::Each(black));
    sprite->setRotation(90);
    // A clockwise quarter turn brings the lower left corner, blue, to the upper left.
    EXPECT_THAT(cornersAt(18), ElementsAre(blue, red, white, green));
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    EXPECT_THAT(cornersAt(18), ElementsAre(green, red, white, blue));
    sprite->setFlippedY(true);
    // Still mirrored in x as well, so the two flips together amount to a half turn.
    EXPECT_THAT(cornersAt(18), ElementsAre(white, blue, green, red));
}

TEST_F(SpriteTest, ATextureRectCountsFromTheTopLeftUntilTheNextPicture)
{
    auto* sprite = stage()->add<Sprite>({100, 100}, 0, quarters());
    // Leaves the upper half, 40 by 20, still centred: it covers y 90 to 110, so a reach of 8 hits
    // it and 12 misses.
    sprite->setTextureRect({0, 0, 40, 20});
    EXPECT_THAT(cornersAt(8), ElementsAre(red, green, red, green));
    EXPECT_THAT(cornersAt(12), testing::Each(black));
    sprite->setPicture(makePicture("large.png", Size(70, 50)));
    EXPECT_EQ(sprite->getContentSize(), Size(70, 50));
    // Had the old rectangle survived, the sprite would be 20 high and a reach of 22 would find
    // black.
    EXPECT_THAT(cornersAt(22), testing::Each(white));
}

TEST_F(SpriteTest, AlphaOpacityTintAndBlendCombine)
{
    stage()->add<ColorLayer>({0, 0}, 0, blue);
    auto* sprite = stage()->add<Sprite>({100, 100}, 0, makePicture("half.png", Size(10, 10), {255, 255, 0, 128}));
    // Alpha 128 of 255 is about half: yellow adds 128 to red and green, and blue keeps 255 - 128 =
    // 127.
    EXPECT_THAT(pixelAt({100, 100}), isNear(Color{128, 128, 127}));
    sprite->setOpacity(128);
    sprite->setColor(red);
    // Opacity multiplies the picture's alpha, 128 * 128 / 255 = 64, and the red tint removes the
    // green. Blue keeps 255 - 64 = 191.
    EXPECT_THAT(pixelAt({100, 100}), isNear(Color{64, 0, 191}));
    sprite->setBlend({BlendFactor::One, BlendFactor::One});
    // The source adds 64 and not 255, so its colour is already multiplied by alpha before the
    // blend factors apply. Blue now stays whole.
    EXPECT_THAT(pixelAt({100, 100}), isNear(Color{64, 0, 255}));
}

TEST_F(SpriteTest, AMissingPictureLeavesItEmpty)
{
    auto* sprite = stage()->add<Sprite>({100, 100}, 0, quarters());
    sprite->setPicture("absent.png");
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(pixelAt({100, 100}), black);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(SpriteTest, AProgressBarUncoversThePictureFromItsMidpoint)
{
    auto* bar = stage()->add<ProgressBar>({100, 100}, 0, create<Sprite>(quarters()));
    EXPECT_THAT(cornersAt(2), testing::Each(black));
    bar->setPercentage(50);
    // By default both directions shrink towards the centre: half of 40 points is 20, which reaches
    // 10 each way.
    EXPECT_THAT(cornersAt(8), ElementsAre(red, green, blue, white));
    EXPECT_THAT(cornersAt(12), testing::Each(black));
    bar->setMidpoint({0, 0});
    // A change rate of 0 leaves that direction fully uncovered, so half the height shows, growing
    // from the bottom edge.
    bar->setChangeRate({0, 1});
    EXPECT_THAT(cornersAt(18), ElementsAre(black, black, blue, white));
    bar->setMidpoint({1, 0});
    // Now the width follows the percentage, starting from the right edge.
    bar->setChangeRate({1, 0});
    EXPECT_THAT(cornersAt(18), ElementsAre(black, green, black, white));
}

} // namespace
} // namespace engine
