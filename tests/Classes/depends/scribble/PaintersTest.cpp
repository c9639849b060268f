/*
 * Covers the painters that limit a brush: to a colour region, to a shape, to the room between
 * lines, or to a skeleton's bone. Each starts from a 100 by 60 canvas and a 20 by 20 brush, so a
 * full dab is 400 pixels and the expected counts are the columns left after clipping times the
 * rows. A painter needs a target, the picture or colour that the brush uncovers, before it paints.
 * Patterns that are to be filled also need one frame to be ready.
 */
#include "depends/component/scribble/painters/FillNode.h"
#include "depends/component/scribble/painters/ScribbleArmatureNode.h"
#include "depends/component/scribble/painters/ScribbleShapeNode.h"
#include "depends/component/scribble/painters/ScribbleWireframeNode.h"
#include "engine/storage/Files.h"
#include "tests/Classes/depends/scribble/PaintingTest.h"

namespace game {
namespace {

using PaintersTest = PaintingTest;

TEST_F(PaintersTest, ThePatternPainterKeepsToItsRegion)
{
    auto* node = addPainter<ScribblePatternNode>();
    node->setPattern("regions.png");
    node->setPatternColor(ColorF::of(blue));
    node->paint(at(40, 30));
    EXPECT_EQ(countPainted(node), 0) << "there is no paint yet";

    node->useTarget(ColorF::of(red));
    node->paint(at(40, 30));
    EXPECT_EQ(paintAt(node, 40, 30), red);
    node->useTarget(create<Sprite>("chart.png"));
    node->paint(at(80, 20));
    EXPECT_EQ(paintAt(node, 79, 15), chartColor(79, 15));

    node->setPatternColor(ColorF::of(blank));
    node->paint(at(90, 30));
    // The first two painted dabs each overlap blue by 10 columns, 40 to 49 and 70 to 79. The third
    // adds nothing: a transparent pattern colour selects no region, although the template is
    // transparent there.
    EXPECT_EQ(countPainted(node), 2 * 10 * 20);
}

TEST_F(PaintersTest, ThePatternPainterToleratesOneStepOrWhatItIsTold)
{
    struct Case {
        int tolerance, blueness, painted;
    };
    auto* node = addPainter<ScribblePatternNode>();
    node->setPattern("regions.png");
    node->useTarget(ColorF::of(red));
    // The region's blue is 255. With tolerance 0 a difference of 1 still passes and 2 fails; with
    // tolerance 10 a difference of 10 passes and 11 fails.
    for (const Case& tried : {Case{0, 254, 400}, {0, 253, 0}, {10, 245, 400}, {10, 244, 0}}) {
        node->resetCanvas();
        node->setTolerance(tried.tolerance);
        node->setPatternColor(ColorF::of({0, 0, std::uint8_t(tried.blueness)}));
        node->paint(at(60, 30));
        EXPECT_EQ(countPainted(node), tried.painted) << tried.blueness;
    }
}

TEST_F(PaintersTest, TheShapePainterKeepsInsideItsShape)
{
    auto* node = addPainter<ScribbleShapeNode>();
    // Centred at x = 40 instead of 50, the shape shifts 10 to the left, so its opaque part ends at
    // column 69 and not 79. The dab over 60 to 79 keeps 10 columns.
    node->setShape("regions.png", {40, 30});
    node->useTargetColor(ColorF::of(red));
    node->paint(at(70, 30));
    EXPECT_EQ(paintAt(node, 69, 30), red);
    EXPECT_EQ(countPainted(node), 10 * 20);

    node->useTarget("chart.png");
    node->paint(at(20, 30));
    // The target picture shifts along with the shape: canvas column 20 shows picture column 30.
    EXPECT_EQ(paintAt(node, 20, 30), chartColor(30, 30));

    node->setBrushSolid(false, 1);
    node->paint(at(20, 30));
    // This place already held opaque paint, so an alpha near 5 means that the soft dab replaces
    // what was there instead of lying over it.
    EXPECT_NEAR(paintAt(node, 10, 39).a, 5, 2);
    EXPECT_NEAR(paintAt(node, 29, 20).a, 176, 2);
}

TEST_F(PaintersTest, TheWireframePainterPicksTheRegionUnderAPoint)
{
    auto* node = addPainter<ScribbleWireframeNode>();
    node->setPattern("regions.png");
    node->useTarget(ColorF::of(red));
    // The point is in the green region, but without a wireframe there is nothing to look it up
    // through.
    EXPECT_EQ(node->getPatternColor(at(10, 30)), blank);

    auto* replaced = create<Sprite>("lines.png");
    node->setWireframe(replaced, {30, 0});
    node->setWireframe(create<Sprite>("lines.png"), {0, 0});
    EXPECT_EQ(replaced->getParent(), nullptr);
    node->setPatternColor(at(39, 30));
    node->paint(at(45, 30));
    EXPECT_EQ(paintAt(node, 39, 30), red);
    // The dab covers columns 35 to 54, of which 35 to 39 are green.
    EXPECT_EQ(countPainted(node), 5 * 20);
}

TEST_F(PaintersTest, TheLineFramePainterStaysInTheRoomOfItsLastDab)
{
    auto* node = addPainter<ScribbleLineFrameNode>();
    node->useTarget(ColorF::of(red));
    node->setPattern("lines.png", true, 0);
    frame();
    node->paint(at(30, 30));
    // The stroke crosses the yard and both rooms, but the single dab before it has chosen the left
    // room. Paint stays between the lines, x 11 to 49, over the brush's 20 rows.
    node->paint(at(0, 30), at(100, 30));
    EXPECT_EQ(paintAt(node, 11, 30), red);
    EXPECT_EQ(countPainted(node), 39 * 20);

    node->setPattern("regions.png", false, 0);
    frame();
    EXPECT_EQ(node->getPatternNode()->getPixelColor(90, 30), blank) << "a ready template is not filled";
    EXPECT_FALSE(node->setPattern("missing.png", true, 0));
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("missing.png")));
}

TEST_F(PaintersTest, DebuggingShowsAndSavesThePattern)
{
    auto* node = addPainter<FillNode>();
    node->setLineFrame(create<Sprite>("red.png"), {0, 0});
    node->setPattern("lines.png", true, 0);
    // Switched on while the pattern is still being filled; the picture is shown and saved once
    // that is done.
    node->debugPattern(true);
    frame();
    // The yard takes the first palette entry, so the left room has entry 1 and the right room
    // entry 2.
    EXPECT_EQ(pixelAt(at(30, 30)), Pattern::palette(1));
    const Image saved = Image::load(files::getWritablePath() + "pattern_debug.png");
    EXPECT_EQ(ScribbleUtil::getColor(saved, {70, 30}), Pattern::palette(2));
}

TEST_F(PaintersTest, TheFillNodeFillsAndBrushesOnOneCanvas)
{
    auto* node = addPainter<FillNode>();
    node->useTarget(ColorF::of(green));
    node->setPattern("lines.png", true, 0);
    EXPECT_FALSE(node->getColoringNode()->coloring(at(70, 30)));
    frame();
    EXPECT_TRUE(node->getColoringNode()->coloring(at(70, 30)));
    node->paint(at(45, 30));
    // The dab over columns 35 to 54 reaches this pixel, but it belongs to the other room and keeps
    // its fill. The brush gets 35 to 49, 15 columns. Red is the start colour when none is set.
    EXPECT_EQ(pixelAt(at(52, 30)), red);
    EXPECT_EQ(pixelAt(at(48, 30)), green);
    EXPECT_EQ(countPainted(node), 39 * 39 + 15 * 20);
}

TEST_F(PaintersTest, TheTouchPainterPaintsThePhasesThatAreOn)
{
    struct Case {
        bool began, moved, ended;
        int columns;
    };
    const int& unswallowed = countUnswallowedTouches();
    auto* node = addPainter<ScribbleTouchNode>();
    node->useTarget("red.png");
    // The dab at 5 is cut off at the canvas edge and leaves columns 0 to 14. The move covers 0 to
    // 74, its end point at 65 included. The release alone paints 55 to 74.
    for (const Case& tried : {Case{true, false, false, 15}, {false, true, false, 75}, {false, false, true, 20}}) {
        node->resetCanvas();
        node->paintOnBegan = tried.began;
        node->paintOnMoved = tried.moved;
        node->paintOnEnded = tried.ended;
        down(at(5, 30));
        move(at(65, 30));
        up();
        EXPECT_EQ(countPainted(node), tried.columns * 20);
    }
    // Touches are swallowed from the start, even in the cases that paint nothing at that phase.
    EXPECT_EQ(unswallowed, 0);

    node->setEnabled(false);
    tap(at(50, 30));
    // Enabled again first, so that the next tap tests removal and not the switch.
    node->setEnabled(true);
    node->removeFromParent();
    frame();
    tap(at(50, 30));
    EXPECT_EQ(unswallowed, 2);
}

TEST_F(PaintersTest, TheSkeletonPainterMovesWithItsBone)
{
    const SkeletonFile file(makeFile("doll.ExportJson", R"({"name": "doll",
        "bones": [{"name": "arm", "x": 50, "y": 30, "pictures": [{"file": "brush.png"}]}],
        "movements": [{"name": "lift", "duration": 0.5, "tracks": {"arm": {"y": [[0, 0], [0.5, 200]]}}}]})"));
    auto* doll = stage()->add<Skeleton>(corner, 0, "doll");
    auto* node = doll->add<ScribbleArmatureNode>({0, 0}, 1, extent);
    node->useBrush("brush.png");
    node->useTarget("red.png");
    node->setBone(doll->getBone("arm"));
    const int& unswallowed = countUnswallowedTouches();
    tap(at(80, 30));
    // Unlike the touch painter above, this one lets the touch through.
    EXPECT_EQ(unswallowed, 1);

    doll->play("lift");
    wait(1);
    // The movement lifts the bone by 200, and the paint made at y = 30 goes with it.
    EXPECT_EQ(pixelAt(at(80, 230)), red);
    node->setSkinData({.x = 100, .scaleX = 2, .skewX = pi / 2, .skewY = -pi / 2});
    // The two skews make a clockwise quarter turn. Paint 30 to the right of the centre, doubled by
    // the scale, ends up 60 below it, and x = 100 moves the centre from 50 to 150.
    EXPECT_EQ(pixelAt(at(150, 230 - 60)), red);
    node->updateTransform();
    EXPECT_THAT(node->getPosition(), isNear(Vec2(150, 230)));

    node->setBone(nullptr);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("bone can not be null")));
}

TEST_F(PaintersTest, TheSkeletonPainterMapsEveryPointOnce)
{
    auto* node = addPainter<ScribbleArmatureNode>();
    node->useTarget("red.png");
    node->setOffset({300, 0});
    node->paint(at(310, 10));
    node->paint(at(350, 10), at(352, 10));
    node->setPointTransform({.a = 2, .d = 3, .tx = 10, .ty = 20});
    // The transform is undone before painting, so the point comes back to (90, 50). The offset of
    // 300 no longer applies, as it would push the dab off the canvas.
    node->paint(std::vector{Vec2(at(90, 50).x * 2 + 10, at(90, 50).y * 3 + 20)});
    EXPECT_EQ(paintAt(node, 99, 59), red);
    EXPECT_EQ(countPainted(node), 3 * 400);

    // A transform with zero scale cannot be undone, so the stroke is dropped.
    node->setPointTransform({.a = 0, .d = 0});
    node->paint(at(10, 50), at(50, 50));
    EXPECT_EQ(countPainted(node), 3 * 400);
}

} // namespace
} // namespace game
