/*
 * Checks two components for painting: one measures how much of a target picture has been painted
 * or erased, the other paints a pattern through a mask of regions. The measuring tests change the
 * canvas directly and wait for the next periodic check. The pattern tests use touches, then count
 * painted pixels and compare the order of the callbacks. Places are given in the pictures' own
 * coordinates through `at`.
 */
#include "component/makeComponent/basicComponent/ComponentScribblePattern.h"
#include "component/makeComponent/basicComponent/ComponentScribblePercent.h"
#include "tests/Classes/depends/scribble/PaintingTest.h"

namespace game {
namespace {

class ComponentScribblePercentTest : public PaintingTest {
public:
    // May be called again in the middle of a test to measure against another target or to switch
    // between painting and erasing.
    void measure(const std::string& target, bool erasing)
    {
        meter->setScribbleTargetPath(target);
        meter->setIsScribbleBrushTypeEraser(erasing);
        meter->onPercent = [this](double) { ++checks; };
        meter->start();
    }

    ScribbleNode* node = addPainter();
    ComponentScribblePercent* meter = node->attach<ComponentScribblePercent>();
    int checks = 0;
};

TEST_F(ComponentScribblePercentTest, MeasuresPaintingAndErasingAgainstTheTarget)
{
    node->useTarget("regions.png");
    measure("regions.png", false);
    node->paint(at(80, 30));
    // Painting alone changes nothing: the share is worked out at the next check, which comes
    // within 0.3 seconds.
    EXPECT_EQ(meter->getPercentComplete(), 0);
    wait(0.3);
    // One stamp of the brush covers 400 pixels. Half of this one falls where the target has
    // nothing, so 200 of the target's 4800 pixels count.
    EXPECT_DOUBLE_EQ(meter->getPercentComplete(), 200.0 / 4800);

    node->paint("regions.png");
    node->useBrush(Scribble::kBrushClear);
    measure("regions.png", true);
    node->paint(at(30, 30));
    wait(0.3);
    EXPECT_DOUBLE_EQ(meter->getPercentComplete(), 400.0 / 4800);
}

TEST_F(ComponentScribblePercentTest, BlackAndFaintPixelsDoNotCount)
{
    measure("red.png", false);
    // The faintest blue counts as paint while pure black does not, and an alpha of 11 counts while
    // 10 does not.
    for (const auto& [fill, share] :
         {std::pair{Color{0, 0, 1}, 1}, {colors::black, 0}, {{255, 255, 255, 11}, 1}, {{255, 255, 255, 10}, 0}}) {
        node->getCanvas()->clear(fill);
        wait(0.3);
        EXPECT_EQ(meter->getPercentComplete(), share);
    }
    node->paint("red.png");
    measure("lines.png", false);
    wait(0.3);
    // With no pixel to reach, the share is zero and not the result of a division by zero.
    EXPECT_EQ(meter->getPercentComplete(), 0) << "a target in which nothing counts";
}

TEST_F(ComponentScribblePercentTest, ChecksOnlyWhileRunningAndAttached)
{
    measure("red.png", false);
    wait(1.1);
    // One check every 0.2 seconds makes five in 1.1 seconds. The counter is set back to zero for
    // the next part.
    EXPECT_EQ(std::exchange(checks, 0), 5);
    meter->pause();
    wait(1);
    meter->resume();
    wait(0.2);
    meter->stop();
    wait(1);
    // The single check falls in the 0.2 seconds between `resume` and `stop`. The seconds spent
    // paused and stopped add none.
    EXPECT_EQ(std::exchange(checks, 0), 1);

    // Keeps the component alive off the stage, so that the missing checks are due to its
    // detachment and not to its destruction.
    const Ref<ComponentScribblePercent> survivor = meter;
    meter->start();
    node->removeFromParent();
    wait(1);
    EXPECT_EQ(checks, 0);
}

TEST_F(ComponentScribblePercentTest, NeedsATargetAndAPaintingNode)
{
    measure("", false);
    EXPECT_EQ(timesLogged("start : waring: must set scirrble target path"), 1);
    // The stage is not a painting node, so there is nothing to measure and no check takes place.
    meter = stage()->attach<ComponentScribblePercent>();
    measure("red.png", false);
    wait(1);
    EXPECT_EQ(checks, 0);
}

class ComponentScribblePatternTest : public PaintingTest {
public:
    ComponentScribblePatternTest()
    {
        painter->setBrush("brush.png");
        painter->setPattern(create<Sprite>("chart.png"));
        painter->onBegan = [this](const Touch&) { story += "began "; };
        painter->onMoved = [this](const Touch&) { story += "moved "; };
        painter->onEnded = [this](const Touch&) { story += "ended "; };
        painter->onCancelled = [this](const Touch&) { story += "cancelled "; };
        painter->start();
    }

    // The painter's owner is the stage's one child at first, which the test of the dragged tool
    // relies on at its end.
    Node* owner = stage()->add<Node>(at(50, 30), 0);
    ComponentScribblePattern* painter = owner->attach<ComponentScribblePattern>("regions.png");
    ScribblePatternNode* node = painter->getScribbleNode();
    std::string story;
};

TEST_F(ComponentScribblePatternTest, EachStrokeKeepsToTheRegionItStartedIn)
{
    down(at(10, 30));
    move(at(95, 30));
    up();
    EXPECT_EQ(pixelAt(at(39.5, 30.5)), chartColor(39, 30));
    // The stroke runs on to 95, but its region ends at 40. What remains is 40 long and as high as
    // the brush, 20.
    EXPECT_EQ(countPainted(node), 40 * 20);
    down(at(45, 10));
    cancel();
    // The brush covers 35 to 55 across and the region begins at 40, so 15 by 20 is added. A
    // cancelled stroke keeps its paint.
    EXPECT_EQ(countPainted(node), 40 * 20 + 15 * 20);
    EXPECT_EQ(story, "began moved ended began cancelled ");
}

TEST_F(ComponentScribblePatternTest, NoStrokeStartsOffTheMaskOrWhileSwitchedOff)
{
    // Begins beside the regions and then crosses them. The beginning decides, so nothing is
    // painted on the way.
    drag(at(90, 30), at(10, 30));
    painter->setEnabled(false);
    tap(at(10, 30));
    painter->setEnabled(true);
    painter->stop();
    tap(at(10, 30));
    EXPECT_EQ(story, "");

    painter->start();
    painter->setMask("red.png");
    // The same place as before, but the new mask covers it, so a whole stamp of 20 by 20 appears.
    tap(at(90, 30));
    EXPECT_EQ(countPainted(node), 400);
}

TEST_F(ComponentScribblePatternTest, ADraggedToolPaintsWithItsCorner)
{
    painter->setScribbleTool("red.png", at(500, 40), stage());
    painter->setScribbleTool("brush.png", {0, 0}, owner);
    painter->showScribbleTool(at(100, 40));
    wait(1.1);
    const Node* tool = stage()->getChildren().back();
    // With a tool on show, a finger on the picture itself no longer paints.
    tap(at(10, 30));
    down(at(105, 45));
    move(at(75, 45));
    EXPECT_EQ(story, "") << "the corner has only just arrived over a region";
    // The finger holds the tool (5, 5) from its middle, so the middle is now at (60, 40) and the
    // painting corner at (50, 30). A stamp there covers 40 to 60 across and 20 to 40 down, which
    // includes (40, 21) but not (50, 41).
    move(at(65, 45));
    EXPECT_EQ(story, "moved ");
    EXPECT_EQ(paintAt(node, 40, 21), chartColor(40, 21));
    EXPECT_EQ(paintAt(node, 50, 41), blank);

    move({30, 145});
    EXPECT_THAT(tool->getPosition(), isNear(at(60, 40))) << "it stays clear of the screen's edge";
    // The tool sits on the stage, not under the owner, so the painter has to take it away itself.
    // The owner is then the one child left.
    owner->removeComponent(painter);
    frames(2);
    EXPECT_EQ(stage()->getChildren().size(), 1);
}

TEST_F(ComponentScribblePatternTest, AMissingMaskOrPatternIsReportedAndHarmless)
{
    auto* broken = owner->attach<ComponentScribblePattern>("missing.png");
    broken->setPattern(nullptr);
    // Fails the test if the painter without a mask and a pattern ever accepts a stroke.
    broken->onBegan = [](const Touch&) { FAIL(); };
    broken->start();
    drag(at(10, 30), at(50, 30));
    EXPECT_THAT(takeFaults(), testing::IsSupersetOf({HasSubstr("mask创建失败"), HasSubstr("pattern不能为空")}));
}

} // namespace
} // namespace game
