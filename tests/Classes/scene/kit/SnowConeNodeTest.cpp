/*
 * Builds a snow cone from a shape with three parts or from clipped layers of ice, and checks it by
 * the colour at fixed points. Plain red and green pictures made for the test give colours that can
 * be predicted exactly. A shape has to be set before its parts are used, and a clipping mask
 * before ice is added; the last test breaks that order on purpose.
 */
#include "scene/make_utils/nodes/food/SnowConeNode.h"

#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};

class SnowConeNodeTest : public KitTest {
protected:
    static constexpr Vec2 place{480, 200};

    // Parts 0, 1 and 2 are probed at x offsets of -80, 10 and 100 from the cone.
    Color colourOf(int part) { return pixelAt(place + Vec2(10 + 90 * (part - 1), 230)); }

    SnowConeNode* cone = stage()->add<SnowConeNode>(place, 0, 1);
    const std::string redPicture = makePicture("red.png", {320, 300}, red);
    const std::string greenPicture = makePicture("green.png", {320, 300}, green);
};

TEST_F(SnowConeNodeTest, PartsAreFlavouredOneByOne)
{
    const Color wall = colourOf(2);
    cone->setShape(1);
    cone->showJuiceShape(greenPicture);
    EXPECT_THAT(colourOf(2), isNear(green));

    cone->showPart(0, redPicture, false);
    EXPECT_THAT(colourOf(0), isNear(red));
    // Flavouring one part takes the juice of the whole shape away, so part 2 shows the wall again.
    EXPECT_THAT(colourOf(2), isNear(wall));

    cone->showPart(0, greenPicture, true);
    wait(0.75);
    // Halfway through a fade of 1.5 s red and green are mixed equally, and half of 255 rounds to
    // 128.
    EXPECT_THAT(colourOf(0), isNear(Color{128, 128, 0, 255}, 10));
    wait(0.8);
    EXPECT_THAT(colourOf(0), isNear(green));
    EXPECT_EQ(countPictures("green.png"), 1);
    EXPECT_EQ(countPictures("red.png"), 1);

    cone->setShape(1);
    EXPECT_EQ(countPictures("ice_1.png"), 2);
}

TEST_F(SnowConeNodeTest, APartBlinksAloneAndEndsShown)
{
    cone->setShape(1);
    // Has to be read before setShapeOpacity, because a new shape does not cover the wall yet.
    const Color wall = colourOf(1);
    cone->setShapeOpacity(255);
    cone->showPart(0, "res/snow_cone/10-14/ice_1_strawberry.png", false);
    cone->showPart(2, "res/snow_cone/10-14/ice_1_blueberry.png", false);
    const Color ice = colourOf(1), neighbour = colourOf(0);
    cone->showPartAnimation(1);
    wait(0.9);
    EXPECT_THAT(colourOf(1), isNear(wall, 6));
    EXPECT_THAT(colourOf(0), isNear(neighbour));
    wait(1);
    EXPECT_THAT(colourOf(1), isNear(ice));
    saveScreenshot("kit-snow-cone");
}

TEST_F(SnowConeNodeTest, LaterIceLiesOnTopAndStaysInsideTheMask)
{
    const Color wall = colourOf(0), paper = pixelAt(place);
    // The 60 by 60 mask is placed on the probe of part 1; the probe of part 0 lies 90 to the left,
    // well outside it.
    cone->setIceClipping(makePicture("mask.png", {60, 60}), {10, 230});
    cone->setIce(redPicture, {});
    cone->setIce(greenPicture, {});
    cone->setCupVisible(false);
    EXPECT_THAT(colourOf(1), isNear(green));
    EXPECT_THAT(colourOf(0), isNear(wall));
    EXPECT_THAT(pixelAt(place), Not(isNear(paper)));
}

TEST_F(SnowConeNodeTest, CallsOutOfOrderAreReportedAndDoNothing)
{
    cone->showPart(0, redPicture, true);
    cone->showPartAnimation(0);
    cone->setShapeOpacity(255);
    cone->setIce(redPicture, {});
    cone->setShape(1);
    cone->showPart(3, redPicture, false);
    // The four calls before setShape give one fault each, and part 3 gives the fifth, since the
    // parts run from 0 to 2.
    EXPECT_EQ(takeFaults().size(), 5U);
    EXPECT_EQ(countPictures("red.png"), 0);
}

} // namespace
} // namespace game
