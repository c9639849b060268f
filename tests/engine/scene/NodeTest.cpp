/*
 * Checks what the scene tree promises: drawing order, placement, opacity, lifetime, and the timing
 * of actions and timers. Tests build small trees on the stage and read back pixels or world
 * positions. Objects made with create and held by no parent or Ref go away at a coming frame, so
 * tests hold a Ref to keep one and a Weak to watch one go.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Tasks.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

using NodeTest = StageTest;

TEST_F(NodeTest, ChildrenDrawByZOrderThenByArrivalAndNegativeOnesBehindTheParent)
{
    auto* parent = stage()->add<ColorLayer>({0, 0}, 0, red, Size(100, 100));
    auto* behind = parent->add<ColorLayer>({50, 0}, -1, blue, Size(100, 100));
    parent->add<ColorLayer>({0, 0}, 1, blue, Size(20, 20));
    parent->add<ColorLayer>({0, 0}, 1, green, Size(20, 20));
    // Added last but with the lowest order of the three, so it lies under both others. Of the two
    // with order 1 the later one, green, is on top.
    parent->add<ColorLayer>({0, 0}, 0, blue, Size(20, 20));
    EXPECT_EQ(pixelAt({10, 10}), green);
    EXPECT_EQ(pixelAt({75, 50}), red);
    EXPECT_EQ(pixelAt({125, 50}), blue);

    // From order 0 upwards a child is drawn over its parent, so blue now covers the overlap from x
    // 50 to 100.
    behind->setZOrder(0);
    EXPECT_EQ(pixelAt({75, 50}), blue);
}

TEST_F(NodeTest, PlacesChildrenFromTheLowerLeftCornerAndTurnsClockwise)
{
    auto* plank = stage()->add<Sprite>({300, 300}, 0, makePicture("plank.png", {200, 40}));
    auto* tip = plank->add<Node>({200, 20}, 0);
    plank->setRotation(90);
    plank->setScale(0.5);
    // The tip is 100 points right of the plank's centre. Scaled by 0.5 and turned clockwise that
    // becomes 50 points down, from 300 to 250.
    EXPECT_THAT(tip->getAnchorInWorld(), isNear(Vec2(300, 250)));
    EXPECT_THAT(plank->toLocal({300, 250}), isNear(Vec2(200, 20)));
    EXPECT_THAT(plank->getBoundingBox(), isNear(Rect(290, 250, 20, 100)));

    // Scale 0 cannot be inverted to get local coordinates, so the test for containment must answer
    // no, even at the point where everything collapses.
    plank->setScale(0);
    EXPECT_FALSE(tip->boxContains({300, 300}));
}

TEST_F(NodeTest, AnOverriddenSizeDoesNotChangeTheAnchorOrTheBox)
{
    struct Tool final : Node {
        Size getContentSize() const override { return {80, 80}; }
    };
    auto* tool = stage()->add<Tool>({10, 20}, 0);
    tool->setAnchor({0.5, 0.5});
    // The box comes from the size that was set, here none. With the overridden 80 by 80 and this
    // anchor it would start at (-30, -20).
    EXPECT_EQ(tool->getBoundingBox(), Rect(10, 20, 0, 0));
}

TEST_F(NodeTest, StaysExactMillionsOfPointsIntoAContainer)
{
    // Near five million a float moves in steps of 0.5, so 0.125 and 99.875 survive in double
    // alone. Their sum must come out as exactly 100, both in the coordinates and in what is drawn.
    auto* container = stage()->add<Node>({-5e6 + 0.125, 0}, 0);
    auto* item = container->add<ColorLayer>({5e6 + 99.875, 0}, 0, red, Size(1, 10));
    EXPECT_EQ(item->toWorld({0, 0}), Vec2(100, 0));
    EXPECT_EQ(pixelAt({100.5, 5}), red);
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyOnRequest)
{
    auto* parent = stage()->add<Node>({0, 0}, 0);
    parent->add<ColorLayer>({0, 0}, 0, red);
    parent->setOpacity(51);
    EXPECT_EQ(pixelAt({5, 5}), red);
    parent->setCascadesOpacity(true);
    // 51 of 255 is one fifth, and one fifth of red over black is 51.
    EXPECT_THAT(pixelAt({5, 5}), isNear(Color{51, 0, 0}));
}

TEST_F(NodeTest, ADyingParentLetsGoOfChildrenAndComponents)
{
    struct Witness final : Component {
        // Notes the owner during the call, since it is cleared afterwards: a component can still
        // reach its node while being removed.
        void onRemove() override { ownerAtRemoval = getOwner(); }
        const Node* ownerAtRemoval = nullptr;
    };
    Node* parent = create<Node>();
    const Ref<Node> child = parent->add<Node>({0, 0}, 0);
    const Ref<Witness> first = parent->attach<Witness>();
    const Ref<Witness> second = parent->attach<Witness>();
    // Nothing holds the parent, so it dies here, while the Refs keep its child and components.
    // After this the pointer serves as an address to compare with and is not followed.
    frame();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(first->getOwner(), nullptr);
    EXPECT_EQ(first->ownerAtRemoval, parent);
    EXPECT_EQ(second->ownerAtRemoval, parent);
}

TEST_F(NodeTest, ActionsAndTimersWaitOffStageButAFreeTimerDoesNot)
{
    const Ref<Node> node = create<Node>();
    int nodeTicks = 0, freeTicks = 0;
    node->run(moveBy(1, {100, 0}));
    node->schedule("count", 0.1, [&](double) { ++nodeTicks; });
    Timer timer;
    timer.start(0.05, [&](double) { ++freeTicks; });
    wait(1);
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(nodeTicks, 0);
    // One second holds 20 periods of 0.05, although the timer belongs to no node.
    EXPECT_EQ(freeTicks, 20);

    stage()->addChild(node);
    timer.pause();
    wait(0.5);
    // Time spent off stage is not made up: half a second gives half the move and 5 ticks of 0.1.
    EXPECT_THAT(node->getPosition(), isNear(Vec2(50, 0)));
    EXPECT_EQ(nodeTicks, 5);
    EXPECT_EQ(freeTicks, 20);
}

TEST_F(NodeTest, TimersMayEndThemselvesAndTheirNodes)
{
    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    timer->start(0, [&](double) {
        // Destroys the timer from within its own callback. The next line still uses a capture, so
        // the callback has to outlive the timer until it returns.
        timer.reset();
        ++ticks;
    });
    const Weak<Node> node = stage()->add<Node>({0, 0}, 0);
    for (const char* name : {"first", "second"})
        node->schedule(name, 0, [&](double) {
            // The node must last until this callback returns, so the line below adds 10. The other
            // timer must then not run: 1 + 10 = 11.
            node->removeFromParent();
            ticks += node ? 10 : 0;
        });
    frames(3);
    EXPECT_EQ(ticks, 11);
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, PostedWorkRunsInOrderWhileTheLoopIsStoppedAndTimeDoesNotJumpAfterwards)
{
    auto* node = stage()->add<Node>({0, 0}, 0);
    node->run(moveBy(10, {600, 0}));
    director().stopFrameLoop();
    director().pause();
    wait(5);

    std::vector<int> order;
    runInBackground([&order] {
        postToMainThread([&order] { order.push_back(1); });
        postToMainThread([&order] {
            order.push_back(2);
            // Work posted from the background has to run without the frame loop, or nothing could
            // start it again.
            director().startFrameLoop();
            director().resume();
        });
    });
    awaitBackgroundWork();
    frame();
    EXPECT_THAT(order, ElementsAre(1, 2));
    // The move covers 60 points a second, so one frame of 1/60 second gives 1. Counting the
    // stopped 5 seconds would add 300.
    EXPECT_THAT(node->getPosition(), isNear(Vec2(1, 0)));
}

} // namespace
} // namespace engine
