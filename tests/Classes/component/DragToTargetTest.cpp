/*
 * Carries sprites to a target with simulated fingers and checks the snap, the way home and the
 * strokes of a cutter. The drag fixture collects callback names in a vector: a plain drag gives
 * began and ended first, then arrived or back once the sprite has finished travelling, so the
 * tests wait before they compare. The cutter fixture counts completed cuts instead.
 */
#include "component/makeComponent/combinedComponent/ComponentCutter.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

constexpr Vec2 home{200, 300}, target{700, 300};

struct DragToTargetTest : StageTest {
    DragToTargetTest()
    {
        component->start();
        component->onBegan = [this](const Touch&) { reports.emplace_back("began"); };
        component->onEnded = [this](const Touch&) { reports.emplace_back("ended"); };
        component->onMoveToTargetDone = [this] { reports.emplace_back("arrived"); };
        component->onBackToDone = [this] { reports.emplace_back("back"); };
    }

    /// In one movement, so that the tool does not lag behind the finger.
    void carryTo(Vec2 place)
    {
        down(tool->getAnchorInWorld());
        move(place);
        wait(0.1);
    }

    Node* table = stage()->add<Node>({0, 0}, 0);
    Sprite* tool = table->add<Sprite>(home, 0, makePicture("tool.png", {100, 100}));
    ComponentTouchMoveToTarget* component = tool->attach<ComponentTouchMoveToTarget>(target);
    std::vector<std::string> reports;
};

TEST_F(DragToTargetTest, GoesHomeFromTheTriggerDistanceAndSnapsForGoodWithinIt)
{
    // Exactly 100 points away is already too far, 99.9 is near enough.
    carryTo(target - Vec2(100, 0));
    up();
    wait(0.3);
    EXPECT_THAT(tool->getPosition(), isNear(home));
    carryTo(target - Vec2(99.9, 0));
    up();
    wait(0.3);
    drag(target, home);
    EXPECT_THAT(tool->getPosition(), isNear(target));
    EXPECT_THAT(reports, ElementsAre("began", "ended", "back", "began", "ended", "arrived"));
}

TEST_F(DragToTargetTest, OtherFingersInTheFrameOfTheSnapDoNothing)
{
    carryTo(target - Vec2(50, 0));
    down(target - Vec2(40, 0), 1);
    // Two fingers give two began but one ended, and finger 2, landing before the wait that lets
    // the snap run, gives nothing.
    touch(TouchPhase::Ended, {{0, target - Vec2(50, 0)}, {1, target - Vec2(40, 0)}});
    touch(TouchPhase::Began, {{2, target - Vec2(50, 0)}});
    wait(1);
    EXPECT_THAT(tool->getPosition(), isNear(target));
    EXPECT_THAT(reports, ElementsAre("began", "began", "ended", "arrived"));
}

TEST_F(DragToTargetTest, AnInterruptedDragEndsAndGoesHome)
{
    const std::function<void()> interruptions[] = {[&] { cancel(); }, [&] { component->pause(); },
                                                   [&] { component->setEnableMove(false); }};
    for (const auto& interrupt : interruptions) {
        reports.clear();
        // Lifting here would normally snap, so going home shows that the drag was broken off; the
        // up that follows must not report a second ended.
        carryTo(target);
        interrupt();
        up();
        wait(0.4);
        EXPECT_THAT(tool->getPosition(), isNear(home));
        EXPECT_THAT(reports, ElementsAre("began", "ended", "back"));
        component->resume();
        component->setEnableMove(true);
    }
}

TEST_F(DragToTargetTest, CaughtOnItsWayHomeItReturnsOnceOrLandsExactly)
{
    carryTo(home + Vec2(0, 200));
    up();
    // Catching the tool on its way drops the first journey's report, so back comes once, after the
    // second release.
    tap(tool->getPosition());
    wait(1);
    EXPECT_THAT(reports, ElementsAre("began", "ended", "began", "ended", "back"));

    // 150 points beyond the target is out of reach, so the tool sets off for home, which leads it
    // over the target; caught once x is below 730, it snaps.
    carryTo(target + Vec2(150, 0));
    up();
    ASSERT_TRUE(waitUntil([&] { return tool->getPosition().x < target.x + 30; }));
    tap(tool->getPosition());
    wait(1);
    EXPECT_THAT(tool->getPosition(), isNear(target));
    EXPECT_EQ(reports.back(), "arrived");
}

TEST_F(DragToTargetTest, DecidingWhileMovingItLeavesTheFingerAndLandsUnderAScaledParent)
{
    table->setScale(0.9);
    component->setWhenMoveToTarget(ComponentTouchMoveToTarget::kWhileMoving);
    down(tool->getAnchorInWorld());
    // The finger passes the target and goes on 250 points beyond; the tool lets go on the way,
    // with no ended.
    move({950, 300}, 1);
    up();
    wait(0.4);
    EXPECT_THAT(tool->getAnchorInWorld(), isNear(target));
    EXPECT_THAT(reports, ElementsAre("began", "arrived"));
}

TEST_F(DragToTargetTest, RestartedAndDetachedItLeavesNothingBehind)
{
    // The fixture has already started it; a second start must not double the reports.
    component->start();
    carryTo(target);
    up();
    tool->removeComponent(component);
    wait(1);
    EXPECT_EQ(tool->getComponent(), nullptr);
    EXPECT_THAT(reports, ElementsAre("began", "ended"));
}

TEST_F(DragToTargetTest, AWatchOnARectangleReportsInsideAsOne)
{
    std::vector<double> values;
    // The rectangle spans x 150 to 250 and y 250 to 350, so home lies inside and reports 1, the
    // target outside and reports 0.
    auto* watch = tool->attach<ComponentDistanceToTarget>(Rect(150, 250, 100, 100));
    watch->onDistance = [&](double value) { values.push_back(value); };
    watch->start();
    wait(0.05);
    tool->setPosition(target);
    wait(0.05);
    watch->pause();
    wait(1);
    EXPECT_THAT(values, ElementsAre(1, 0));
}

struct CutterTest : StageTest {
    CutterTest()
    {
        cutter->onCutDone = [this] { ++cuts; };
    }

    Sprite* knife = stage()->add<Sprite>({400, 400}, 0, makePicture("knife.png", {100, 100}));
    ComponentCutter* cutter = knife->attach<ComponentCutter>();
    int cuts = 0;
};

TEST_F(CutterTest, StrokesAlternateAndAreReportedAfterTheLast)
{
    // Strokes of 0.3 seconds go down 80 and up again in turn: one or five end at y 320, two end
    // back at 400.
    for (const auto& [count, drop] : {std::pair(1, 80), {2, 0}, {5, 80}}) {
        cuts = 0;
        knife->setPosition({400, 400});
        cutter->setAutoCutConfig({80, 0.3, count});
        cutter->start();
        wait(0.3 * count - 0.05);
        EXPECT_EQ(cuts, 0);
        wait(0.05);
        EXPECT_EQ(cuts, 1);
        EXPECT_THAT(knife->getPosition(), isNear(Vec2(400, 400 - drop)));
    }
    // No strokes at all still count as a finished cut, reported by the next frame.
    cutter->setAutoCutConfig({80, 0.3, 0});
    cutter->start();
    frame();
    EXPECT_EQ(cuts, 2);
}

TEST_F(CutterTest, CarriedToItsPointItSawsOnlyAsFarAsItIsPulled)
{
    cutter->setCutMode(ComponentCutter::kCutModeDrag);
    cutter->setTargetWorldPoint({600, 400}, 100);
    drag({400, 400}, {580, 400});
    wait(1);
    EXPECT_THAT(knife->getPosition(), isNear(Vec2(600, 400)));
    // Pulled 40 points, the knife stops between y 357 and 360; pulled on towards y 100, it stops
    // about 100 below its point, and only that completes the cut.
    drag({600, 400}, {600, 360});
    wait(3);
    EXPECT_THAT(knife->getPosition().y, DoubleNear(358.5, 1.5));
    EXPECT_EQ(cuts, 0);
    drag(knife->getPosition(), {600, 100});
    wait(5);
    EXPECT_THAT(knife->getPosition().y, DoubleNear(298.5, 1.5));
    EXPECT_EQ(cuts, 1);
}

TEST_F(CutterTest, ReportsImpossibleAngles)
{
    cutter->setDragCutConfig({100, 80, 10, 10, 0.5});
    cutter->setDragCutConfig({100, 20, 20, 10, 0.5});
    EXPECT_THAT(takeFaults(), testing::AllOf(Contains(HasSubstr("(10.0, 80.0)")), Contains(HasSubstr("角度设置有误"))));
}

} // namespace
} // namespace game
