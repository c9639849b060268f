/*
 * Carries a tray, an egg and a bottle from their home to a target and then works them there by
 * tapping or tilting. The pour point has to be set before the carry, since arriving there is what
 * makes a tool ready. Counters and a running text record the callbacks, so a repeated or missing
 * one shows up.
 */
#include "scene/make_utils/nodes/tools/EggNode.h"
#include "scene/make_utils/nodes/tools/IceContainerNode.h"
#include "scene/make_utils/nodes/tools/TapDropNode.h"
#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

class TappedToolsTest : public KitTest {
protected:
    static constexpr Vec2 home{250, 130};
    static constexpr Vec2 target{650, 400};

    // Lets go 60 points short of the target; the wait gives the tool time to settle on the point
    // itself.
    void carryToTarget()
    {
        drag(home, target - Vec2(60, 0));
        wait(0.35);
    }

    IceContainerNode* trayAtTarget()
    {
        auto* tray = stage()->add<IceContainerNode>(home, 0);
        tray->setPourWorldPoint(target, counting(calls));
        carryToTarget();
        return tray;
    }

    int calls = 0;
};

TEST_F(TappedToolsTest, ATapEmptiesTheTrayCubeByCube)
{
    const Node* tray = trayAtTarget();
    const auto& cubes = tray->getChildren().front()->getChildren();
    EXPECT_EQ(countPictures("arrows2"), 1);
    tap(target);
    EXPECT_EQ(countPictures("arrows2"), 0);
    EXPECT_FALSE(events().isAccelerometerEnabled());

    // The callback comes at the start of the pour, while the first cube is still fully opaque.
    ASSERT_TRUE(waitUntil([&] { return calls == 1; }, 0.6));
    EXPECT_EQ(cubes.front()->getOpacity(), 255);
    wait(0.7);
    saveScreenshot("kit-ice-tray");
    // About 0.7 s later the cubes are at different stages: the third is gone and the fifth has not
    // begun to fade.
    EXPECT_THAT(cubes[1]->getPosition(), isNear(Vec2(-28, 99)));
    EXPECT_EQ(cubes[2]->getOpacity(), 0);
    EXPECT_EQ(cubes[4]->getOpacity(), 255);
    wait(1.8);
    EXPECT_EQ(cubes.at(11)->getOpacity(), 0);

    // Pouring switched the accelerometer off, so it has to be turned on again for the tilt to
    // prove that an empty tray stays quiet.
    events().setAccelerometerEnabled(true);
    tilt(-1);
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TappedToolsTest, ATiltedTrayPoursOnce)
{
    const Node* tray = trayAtTarget();
    tilt(-0.1);
    wait(1);
    // The tray follows the tilt at 90 degrees per unit: -0.1 gives -9, which is not enough to
    // pour.
    EXPECT_NEAR(tray->getRotation(), -9, 0.01);
    EXPECT_EQ(calls, 0);
    tilt(-0.5);
    wait(0.6);
    tap(target);
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TappedToolsTest, TheEggReportsEveryTouchOnceItHasArrived)
{
    auto* egg = stage()->add<EggNode>(home, 0, "res/Sandwich/2/mayo/egg1_shell.png");
    int arrivals = 0;
    egg->arriveCallback = counting(arrivals);
    egg->setPourWorldPoint(target, counting(calls));
    down(home);
    wait(0.4);
    EXPECT_DOUBLE_EQ(egg->getScale(), 1.2);
    saveScreenshot("kit-egg");
    // Dropped only 50 points from home, the egg is far from the target and must go back.
    carryAndDrop(home + Vec2(50, 0));
    wait(0.4);
    EXPECT_THAT(egg->getPosition(), isNear(home));

    carryToTarget();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(calls, 0);
    tap(target);
    // After arrival a drag counts as one more touch and no longer moves the egg, hence two calls
    // and an unchanged position.
    drag(target, home);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(egg->getPosition(), isNear(target));
}

TEST_F(TappedToolsTest, TheBottleDripsItsCountAndGoesHome)
{
    auto* bottle = stage()->add<TapDropNode>(home, 0, "res/Sandwich/2/mayo/mustard.png");
    std::string story;
    bottle->onTouchBegin = [&] { story += "touch "; };
    bottle->onReadyToDrop = [&] { story += "ready "; };
    bottle->onDrop = [&] { story += "drop "; };
    // Going home is the owner's decision here, made from inside the callback that ends the
    // dripping.
    bottle->onDropFinished = [&] { bottle->backToOriginal([&] { story += "home"; }); };
    bottle->setDropStartedCount(2);
    bottle->setPourWorldPoint(target);

    carryToTarget();
    tap(target);
    wait(0.4);
    EXPECT_NEAR(bottle->getRotation(), -120, 0.01);
    saveScreenshot("kit-bottle");
    for (int taps = 0; taps < 4; ++taps)
        tap(target);
    wait(2.3);
    // One string checks order and number together: the carry and five taps give a single touch,
    // and the drops stop at the count of 2.
    EXPECT_EQ(story, "touch ready drop drop home");
    EXPECT_THAT(bottle->getPosition(), isNear(home));
    EXPECT_NEAR(bottle->getRotation(), 0, 0.01);
}

} // namespace
} // namespace game
