/*
 * Tests that an enlarged sprite swaps to its larger twin, which it finds by file name.
 */
#include "scene/make_utils/nodes/CloseUpSprite.h"

#include "tests/support/StageTest.h"

namespace game {
namespace {

using CloseUpSpriteTest = StageTest;

TEST_F(CloseUpSpriteTest, DrawsTheTwinOverTheSameBoxOnlyWhenEnlarged)
{
    makePicture("dish_large.png", {40, 40}, colors::black);
    stage()->add<Sprite>({100, 100}, 0, makePicture("table.png", {200, 200}, {255, 0, 0, 255}));
    auto* dish = stage()->add<CloseUpSprite>({100, 100}, 1, makePicture("dish.png", {20, 20}, colors::white));
    EXPECT_EQ(pixelAt({100, 100}), colors::white);

    // The box now spans 80 to 120, so 118 lies inside it and 122 shows the table.
    dish->setScale(2);
    EXPECT_EQ(pixelAt({118, 118}), colors::black);
    EXPECT_EQ(pixelAt({122, 122}), (Color{255, 0, 0, 255}));
}

} // namespace
} // namespace game
