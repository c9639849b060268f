/*
 * Checks the basic painter: a brush is stamped at world points and copies the target's pixels
 * beneath it onto a canvas. Most cases make one dab with the 20 by 20 brush and read single pixels
 * or count them. Since no two pixels of the chart are alike, a copy from the wrong place is
 * noticed. The later cases cover blending, alpha limits, unusable brushes and the helpers that
 * read pictures.
 */
#include "tests/Classes/depends/scribble/PaintingTest.h"

namespace game {
namespace {

using ScribbleNodeTest = PaintingTest;

TEST_F(ScribbleNodeTest, DabsCopyExactlyTheTargetPixelsUnderThem)
{
    auto* node = addPainter();
    node->useTarget("chart.png");
    // The first dab covers x 20 to 39 and y 30 to 49. The second is centred on the bottom edge
    // near the right side and is cut to x 85 to 99 and y 0 to 9.
    node->paint(std::vector{at(30, 40), at(95, 0)});

    const Image expected = drawn(extent, [](int x, int y) {
        return (x >= 20 && x < 40 && y >= 30 && y < 50) || (x >= 85 && y < 10) ? chartColor(x, y) : blank;
    });
    EXPECT_TRUE(node->getCanvas()->readImage().getPixels() == expected.getPixels());
    EXPECT_THAT(pixelAt(at(25.5, 45.5)), isNear(chartColor(25, 45)));
}

TEST_F(ScribbleNodeTest, FollowsItsPlacementAndSkipsDabsOffTheCanvas)
{
    auto* node = addPainter();
    node->useTarget("chart.png");
    // The centre decides: a tenth of a pixel outside skips the dab, although nearly half of the
    // brush would overlap the canvas.
    node->paint(at(-0.1, 30));
    node->paint(at(50, 60.1));
    EXPECT_EQ(countPainted(node), 0);

    node->setScale(2);
    node->setRotation(90);
    // At double scale, 80 down on the stage is 40 on the canvas. After a clockwise quarter turn
    // down is the canvas's x direction, so the dab lands at 50 + 40 = 90.
    node->paint(at(50, 30 - 80));
    EXPECT_EQ(paintAt(node, 90, 30), chartColor(90, 30));
    EXPECT_EQ(countPainted(node), 400);
}

TEST_F(ScribbleNodeTest, StrokesStepByAQuarterBrushAndLeaveOutTheirEnd)
{
    // The step is 20 / 4 = 5. A length of 5 gives one dab at the start, 6 gives two and thus 20 +
    // 5 columns, and 40 gives eight and thus 20 + 7 * 5 = 55. Below one pixel nothing is painted.
    for (const auto& [length, columns] : {std::pair{0.0, 0}, {0.9, 0}, {5.0, 20}, {6.0, 25}, {40.0, 55}}) {
        auto* node = addPainter();
        node->useTarget("red.png");
        node->paint(at(20, 30), at(20 + length, 30));
        EXPECT_EQ(countPainted(node), columns * 20) << length;
    }
}

TEST_F(ScribbleNodeTest, AStrokeWithATinyBrushEnds)
{
    auto* node = addPainter();
    node->useTarget("red.png");
    node->useBrush(makePicture("tiny.png", Size(2, 2)));
    node->paint(at(10, 30), at(20, 30));
    // A quarter of this brush is half a pixel, and a step cut to 0 would never arrive. The count
    // fits steps of one pixel: dabs at 10 to 19 cover columns 9 to 19.
    EXPECT_EQ(countPainted(node), 11 * 2);
}

TEST_F(ScribbleNodeTest, AScaledBrushKeepsItsShapeUpright)
{
    auto* node = addPainter();
    node->useTarget("chart.png");
    // The upper half is opaque, so a brush turned upside down by scaling would swap the two
    // results below.
    makePicture("half.png", drawn({20, 20}, [](int, int y) { return y >= 10 ? blue : blank; }));
    node->useBrush("half.png", Scribble::kBrushSolid, 2);
    node->paint(at(50, 30));
    EXPECT_EQ(paintAt(node, 31, 48), chartColor(31, 48));
    EXPECT_EQ(paintAt(node, 50, 25), blank);
}

TEST_F(ScribbleNodeTest, OnlyUsingATargetWithAPlaceMovesIt)
{
    auto* node = addPainter();
    node->addTarget("chart.png");
    // Adding the same picture again, even with a place, leaves it where it was.
    node->addTarget("chart.png", {0, 0});
    node->useTarget("chart.png");
    node->paint(at(50, 30));
    EXPECT_EQ(paintAt(node, 50, 30), chartColor(50, 30));

    node->useTarget("chart.png", {60, 35});
    node->paint(at(50, 30));
    // The picture's centre moves from (50, 30) to (60, 35), so this pixel now shows the one 10 to
    // the left and 5 below.
    EXPECT_EQ(paintAt(node, 50, 30), chartColor(40, 25));
}

TEST_F(ScribbleNodeTest, BrushTypesBlendAsNamed)
{
    // Half transparent blue meets opaque red. Solid replaces it, alpha included. Premultiplied
    // mixes half and half and stays opaque. Blend alpha also weights the brush's alpha by itself:
    // 0.5 * 0.5 + 0.5 = 0.75, or 191, and the colours are divided by that when read back. The
    // eraser keeps the red and halves its alpha.
    const std::pair<Scribble::BrushType, Color> cases[] = {
        {Scribble::kBrushSolid, {0, 0, 255, 128}},
        {Scribble::kBrushBlendPremultiplied, {127, 0, 128}},
        {Scribble::kBrushBlendAlpha, {169, 0, 85, 191}},
        {Scribble::kBrushEraser, {255, 0, 0, 128}},
        {Scribble::kBrushClear, blank},
    };
    auto* node = addPainter();
    node->useTarget(makePicture("veil.png", extent, {0, 0, 255, 128}));
    for (const auto& [type, expected] : cases) {
        // Covers the canvas with red again, so that each type starts from the same ground.
        node->paint("red.png");
        node->useBrush(type);
        node->paint(at(50, 30));
        EXPECT_THAT(paintAt(node, 50, 30), isNear(expected)) << type;
        EXPECT_EQ(paintAt(node, 0, 0), red);
    }
}

TEST_F(ScribbleNodeTest, TheEraserTakesItsRateAwayAndPaintersShareNoSettings)
{
    auto* eraser = addPainter();
    auto* painter = addPainter();
    eraser->useTarget("red.png");
    painter->useTarget("chart.png");
    eraser->paint("red.png");
    eraser->useBrush(Scribble::kBrushEraser);
    eraser->setBrushSolid(false, 0.75);
    eraser->paint(at(50, 30));
    painter->paint(at(50, 30));
    // A rate of 0.75 leaves a quarter of 255, about 64.
    EXPECT_THAT(paintAt(eraser, 50, 30), isNear(Color{255, 0, 0, 64}));
    EXPECT_EQ(paintAt(painter, 50, 30), chartColor(50, 30));
}

TEST_F(ScribbleNodeTest, ThresholdsAndSoftEdgesGoByAlpha)
{
    auto* node = addPainter();
    node->useTarget("regions.png");
    node->useBrush(makePicture("soft.png", Size(20, 20), {255, 255, 255, 128}));
    node->paint("red.png");
    // The brush's alpha is 128 / 255, about 0.5: below this limit, so the dab leaves no trace, but
    // above the 0.4 set next.
    node->setBrushAlphaTestValue(0.6);
    node->paint(at(80, 30));
    EXPECT_EQ(paintAt(node, 75, 30), red);

    node->setBrushAlphaTestValue(0.4);
    // Keeps the target's transparent part, from column 80 on, from being copied over the red.
    node->getScribble()->setTargetAlphaTestValue(0.5);
    node->paint(at(80, 30));
    EXPECT_EQ(paintAt(node, 75, 30), blue);
    EXPECT_EQ(paintAt(node, 85, 30), red);

    node->setAntiAliasingBrush(true);
    node->useBrush(Scribble::kBrushSolid);
    node->paint(at(20, 30));
    // With soft edges the brush's alpha mixes the colours, half green over red, where before it
    // only decided whether to paint.
    EXPECT_THAT(paintAt(node, 20, 30), isNear(Color{127, 128, 0}));

    node->setBrushAlphaTestValue(1.5);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("Apha value must in [0.0,1.0]")));
}

TEST_F(ScribbleNodeTest, PaintsNothingWithoutBothABrushAndATarget)
{
    // Built without addPainter, which would have given it a brush. The painter added in the loop
    // has a brush but no target.
    auto* brushless = stage()->add<ScribbleNode>(at(50, 30), 0, 100, 60);
    brushless->useTarget("red.png");
    EXPECT_FALSE(brushless->useBrush(""));
    EXPECT_FALSE(brushless->useBrush("missing.png", Scribble::kBrushSolid, 2));
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("brush is null")));
    for (ScribbleNode* node : {brushless, addPainter()}) {
        node->paint(at(10, 30), at(90, 30));
        EXPECT_EQ(countPainted(node), 0);
    }
}

TEST_F(ScribbleNodeTest, ColourLookupsStayInsideThePicture)
{
    const Image chart = drawn(extent, chartColor);
    EXPECT_EQ(ScribbleUtil::getColor(chart, {3.9, 7.1}), chartColor(3, 7));
    // Coordinates are cut to whole pixels and held to the picture's edge, (99, 59) here. An empty
    // picture has no edge pixel and gives blank.
    EXPECT_EQ(ScribbleUtil::getColor(chart, {1e30, 1e30}), chartColor(99, 59));
    EXPECT_EQ(ScribbleUtil::getColor(chart, {-5, 0}), chartColor(0, 0));
    EXPECT_EQ(ScribbleUtil::getColor({}, {0, 0}), blank);
}

TEST_F(ScribbleNodeTest, ASpritesImageIsItsWholePictureUpright)
{
    auto* sprite = create<Sprite>("chart.png");
    // The sprite is far off the stage and has no parent; neither may affect the image that is
    // read.
    sprite->setPosition({-300, 700});
    EXPECT_TRUE(ScribbleUtil::getImage(sprite).getPixels() == drawn(extent, chartColor).getPixels());
}

TEST_F(ScribbleNodeTest, TheClockDoesNotOverflow)
{
    // A margin of 1 leaves room for rounding to a whole number.
    EXPECT_NEAR(double(ScribbleUtil::getCurrentTimeByMicroseconds()), device.getWallTime() * 1000, 1);
}

} // namespace
} // namespace game
