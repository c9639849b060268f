/*
 * Sends pinches, drags and taps to a ZoomLayer and checks where its content ends up. The zoom
 * stays between 1 and 4, and the content is held so that it covers the frame. pinch() takes its
 * middle relative to the content's resting corner and turns it into stage coordinates.
 */
#include "depends/component/scribble/ZoomLayer.h"

#include "tests/support/StageTest.h"

namespace game {
namespace {

class ZoomLayerTest : public StageTest {
public:
    /// Two fingers either side of a point on the content, which is 400 by 300 with its corner at (100, 50).
    void pinch(Vec2 about, double fromGap, double toGap)
    {
        const auto fingers = [middle = about + Vec2(100, 50)](double gap) {
            return std::vector<Finger>{{0, middle - Vec2(gap / 2, 0)}, {1, middle + Vec2(gap / 2, 0)}};
        };
        touch(TouchPhase::Began, fingers(fromGap));
        touch(TouchPhase::Moved, fingers(toGap));
        touch(TouchPhase::Ended, fingers(toGap));
    }

    Sprite* content = create<Sprite>(makePicture("page.png", Size(400, 300)));
    ZoomLayer* layer = stage()->add<ZoomLayer>({300, 200}, 0, content);
};

TEST_F(ZoomLayerTest, APinchZoomsAboutTheFingersWithinLimits)
{
    pinch({100, 100}, 50, 100);
    // The point (100, 100) stays under the fingers at scale 2, so the origin becomes 100 - 2 * 100
    // = -100.
    EXPECT_THAT(content->getBoundingBox(), isNear(Rect(-100, -100, 800, 600)));
    pinch({100, 100}, 0, 100);
    EXPECT_DOUBLE_EQ(content->getScale(), 2) << "from one point";
    // Scale 2 times 200 / 10 would be 40, which is cut to 4.
    pinch({100, 100}, 10, 200);
    EXPECT_DOUBLE_EQ(content->getScale(), 4);
    pinch({100, 100}, 200, 0);
    EXPECT_THAT(content->getBoundingBox(), isNear(Rect(0, 0, 400, 300)));
}

TEST_F(ZoomLayerTest, ADragKeepsTheFrameCovered)
{
    drag({200, 200}, {260, 150});
    EXPECT_THAT(content->getBoundingBox().origin, isNear(Vec2(0, 0)));
    pinch({100, 100}, 50, 100);
    drag({200, 200}, {230, 160});
    EXPECT_THAT(content->getBoundingBox().origin, isNear(Vec2(-70, -140)));
    // At scale 2 the content is 600 high, so it covers the 300 high frame down to y = 300 - 600 =
    // -300.
    swipe({200, 500}, {200, -400});
    EXPECT_THAT(content->getBoundingBox().origin, isNear(Vec2(0, -300)));

    // This is the middle of the next pinch, (200, 150) + (100, 50), so the content must not move
    // at this point.
    const Vec2 held = content->toLocal({300, 200});
    pinch({200, 150}, 100, 150);
    EXPECT_THAT(content->toWorld(held), isNear(Vec2(300, 200))) << "no jump after a drag into a corner";
}

TEST_F(ZoomLayerTest, TellsItsContentWhetherATouchMoved)
{
    tap({200, 200});
    EXPECT_EQ(content->userData, 1);
    drag({200, 200}, {210, 200});
    EXPECT_EQ(content->userData, 0);
}

} // namespace
} // namespace game
