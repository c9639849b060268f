/*
 * Fits a design area of 960 by 640 into screens of different shapes and checks where points and
 * sprites land. Each resize is followed by a new setup, since the expected positions depend on the
 * margins between the design area and the visible area.
 */
#include "depends/layout/CMVisibleRect.h"

#include "tests/support/StageTest.h"

namespace game {
namespace {

class CMVisibleRectTest : public StageTest {
protected:
    void fitInto(Size screen)
    {
        resize(screen);
        CMVisibleRect::setupVisibleRect(960, 640);
    }
};

TEST_F(CMVisibleRectTest, CentresTheDesignAreaOnWideAndTallScreens)
{
    fitInto({1920, 1080});
    // The height decides the scale: 1080 / 640 = 1.6875, and 1920 / 1.6875 = 1137.78. The surplus
    // of 177.78 is split into margins of 88.89.
    EXPECT_THAT(director().getVisibleSize(), isNear(Size(1137.78, 640)));
    EXPECT_THAT(design(0, 0), isNear(Vec2(88.89, 0)));

    fitInto({1024, 768});
    EXPECT_THAT(director().getVisibleSize(), isNear(Size(960, 720)));
    EXPECT_THAT(design(480, 320), isNear(CMVisibleRect::getCenterOfScene()));
    // The visible area is 80 higher than the design, so a point tied to the top moves from 600 to
    // 680 while one tied to the bottom stays.
    EXPECT_THAT(CMVisibleRect::getPositionAdapted({0, 600}, kBorderNone, kBorderTop), isNear(Vec2(0, 680)));
    EXPECT_THAT(CMVisibleRect::getPositionAdapted({0, 30}, kBorderNone, kBorderBottom), isNear(Vec2(0, 30)));
}

TEST_F(CMVisibleRectTest, KeepsDistancesFromTheEdges)
{
    fitInto({1160, 640});
    EXPECT_THAT(CMVisibleRect::getPosition(20, 30, kBorderRight, kBorderTop), isNear(Vec2(1140, 610)));
    // With both flags, x counts from the left edge of the centred design area: a margin of (1160 -
    // 960) / 2 = 100, plus 20.
    EXPECT_THAT(CMVisibleRect::getPosition(20, 30, kBorderNone | kBorderRight, kBorderBottom), isNear(Vec2(120, 30)));
    // 900 lies 60 from the design's right edge, and 1160 - 60 = 1100.
    EXPECT_THAT(CMVisibleRect::getPositionAdapted({900, 0}, kBorderRight, kBorderNone), isNear(Vec2(1100, 0)));

    auto* picture = create<Sprite>(makePicture("wide.png", {100, 40}));
    CMVisibleRect::setPosition(picture, 20, 10, kBorderRight, kBorderTop);
    // The distances apply to the picture's edges: x is 1160 - 20 - 100 and y is 640 - 10 - 40.
    EXPECT_THAT(picture->getBoundingBox(), isNear(Rect(1040, 590, 100, 40)));
    CMVisibleRect::setPosition(picture, 20, 10, kBorderLeft, kBorderBottom);
    EXPECT_THAT(picture->getBoundingBox(), isNear(Rect(20, 10, 100, 40)));
}

} // namespace
} // namespace game
