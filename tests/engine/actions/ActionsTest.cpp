/*
 * Runs actions on one sprite while stepping the stage's clock, and checks the sprite's state and a
 * call counter afterwards. Tests start actions with run(), let time pass with frame(), frames() or
 * wait(), and read the result, so the order of these calls decides what is seen. Many steps end in
 * count(), which makes instant steps visible through the shared counter. A separate test samples
 * the easing curves without a stage.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct ActionsTest : StageTest {
    Action* count()
    {
        return call([this] { ++calls; });
    }

    Ref<Sprite> node = stage()->add<Sprite>({0, 0}, 0);
    int calls = 0;
};

TEST_F(ActionsTest, AnInstantStepRunsOnTheNextFrameEvenWhenStartedByAnAction)
{
    auto* later = stage()->add<Node>({0, 0}, 0);
    // The count is handed to a node in the middle of a frame, though that node already has an
    // action of its own. It must wait for the next frame, hence 0 and then 1.
    node->run(call([&] { later->run(count()); }));
    later->run(delay(1));
    frame();
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, SequencesAndRepeatsCarryLeftoverTimeForward)
{
    // The rounds take 100 * 0.01 = 1 s, leaving 0.5 s of the last move, half of 60. Time dropped
    // at the end of a round would add up and leave y short of 30.
    node->run(sequence(repeat(100, sequence(moveBy(0.01, {1, 0}), count())), moveBy(1, {0, 60})));
    wait(1.5);
    EXPECT_EQ(calls, 100);
    EXPECT_THAT(node->getPosition(), isNear(Vec2(100, 30)));
}

TEST_F(ActionsTest, ByMotionsAddUpAndToMotionsEndOnTheirTarget)
{
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(0.5, {0, 40}, 80, 2));
    wait(0.25);
    // The shift by hand must survive both running motions: 100 + 7 and 40 + 7.
    node->setPosition(node->getPosition() + Vec2(7, 7));
    wait(1);
    EXPECT_THAT(node->getPosition(), isNear(Vec2(107, 47)));

    node->run(moveBy(0.3, {500, 0}));
    // The other motion pushes x as well for the first 0.3 s, yet the end must equal the target
    // exactly.
    node->run(eased(ease::backOut, bezierTo(0.5, {0, 300}, {50, 300}, {11, 12})));
    wait(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(11, 12));
}

TEST_F(ActionsTest, RotateToTakesTheShorterWayAndRotateByTheWholeWay)
{
    node->setRotation(350);
    // The short way from 350 to 10 is 20 degrees through 0, so halfway reads 0. The end is 10,
    // which the full 720 then raises to 730.
    node->run(rotateTo(1, 10));
    wait(0.5);
    EXPECT_NEAR(node->getRotation(), 0, 1e-6);
    wait(0.5);
    node->run(rotateBy(1, 720));
    wait(1);
    EXPECT_NEAR(node->getRotation(), 730, 1e-6);
}

TEST_F(ActionsTest, ARemovingSequenceStillRunsItsInstantStepsButNoTimedOnes)
{
    // The two counts right after the removal run, giving 2. The last one sits behind a timed step,
    // however short, and is not reached; nor does the node's other action add its 100.
    node->run(sequence(delay(0.105), sequence(removeSelf(), count()), count(), delay(0.001), count()));
    node->run(after(0.105, [this] { calls += 100; }));
    wait(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ActionsTest, APauseHoldsLaterActionsToo)
{
    node->pauseActions();
    // Started during the pause, the fade has used no time when resumed: 0.2 s of 1 s leaves 255 *
    // 0.8 = 204.
    node->run(fadeOut(1));
    wait(2);
    EXPECT_EQ(node->getOpacity(), 255);
    node->resumeActions();
    wait(0.2);
    EXPECT_EQ(node->getOpacity(), 204);
}

TEST_F(ActionsTest, EndlessActionsNeverHang)
{
    node->run(forever(count()));
    frames(3);
    EXPECT_EQ(calls, 3);

    node->stopAllActions();
    // The action stops itself from within its own step, so it adds a single call to the earlier 3.
    node->run(forever(sequence(count(), call([this] { node->stopAllActions(); }), delay(0.001))));
    frames(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionsTest, PartsPlayedTogetherEndInTheirOwnTimeAndFollowAnOvershoot)
{
    // At 0.6 s the curve is already past 1, so the scale exceeds its target while the finished
    // fade stays at 0. The outer count waits for the longest part.
    node->run(sequence(eased(ease::backOut, together(scaleTo(1, 2), count(), fadeOut(0.5))), count()));
    wait(0.6);
    EXPECT_GT(node->getScale(), 2.05);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, 1);
    wait(0.4);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, AnimationShowsEachFrameForItsTimeAndKeepsTheLast)
{
    node->run(animate(0.1, {{makePicture("a.png", {4, 4})}, {makePicture("b.png", {8, 8}), {0, 0, 2, 8}}}));
    wait(0.05);
    EXPECT_EQ(node->getPicturePath(), "a.png");
    wait(1);
    EXPECT_EQ(node->getPicturePath(), "b.png");
    EXPECT_EQ(node->getContentSize(), Size(2, 8));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    const std::vector<Easing> curves{ease::sineIn,        ease::sineOut,        ease::sineInOut,
                                     ease::exponentialIn, ease::exponentialOut, ease::exponentialInOut,
                                     ease::backIn,        ease::backOut,        ease::backInOut,
                                     ease::bounceOut,     ease::in(2),          ease::out(1.5),
                                     ease::inOut(3),      ease::elasticIn(),    ease::elasticOut(0.7)};
    for (const Easing& curve : curves) {
        SCOPED_TRACE(&curve - curves.data());
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // Samples lie 0.001 apart, so a curve may be steep, up to a slope of 20, but not broken.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.02);
    }
}

} // namespace
} // namespace engine
