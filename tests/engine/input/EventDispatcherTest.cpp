/*
 * Sends touches, tilts and custom events to listeners and checks who hears them and in what order.
 * Most tests build their listeners with witness(), which writes into one shared string: a name
 * alone for began, with "-" for ended and with "!" for cancelled. Reading that string from left to
 * right gives the order of delivery. Listeners are attached either at a number or to a node, whose
 * place in the scene then decides their turn.
 */
#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct InputTest : StageTest {
    /// Claims every touch and writes its name down for each phase.
    TouchListener* witness(const std::string& name)
    {
        TouchListener* listener = listeners.emplace_back(create<TouchListener>());
        // The comma writes the name down first and then returns true, which claims the touch.
        listener->onBegan = [this, name](const Touch&) { return heard += name, true; };
        listener->onEnded = [this, name](const Touch&) { heard += "-" + name; };
        listener->onCancelled = [this, name](const Touch&) { heard += "!" + name; };
        return listener;
    }

    // Owns the witnesses, so removing an entry destroys that listener.
    std::vector<Ref<TouchListener>> listeners;
    std::string heard;
};

TEST_F(InputTest, ListenersHearByPriorityThenFromFrontToBackUntilOneSwallows)
{
    auto* middle = stage()->add<Node>({0, 0}, 0);
    auto* hidden = middle->add<Node>({0, 0}, 1);
    hidden->setVisible(false);
    witness("f")->attachAt(1);
    witness("e")->attachTo(middle->add<Node>({0, 0}, -1));
    TouchListener* ofMiddle = witness("d");
    ofMiddle->attachTo(middle);
    witness("c")->attachTo(hidden);
    witness("b")->attachAt(-1);
    witness("a")->attachAt(-2);
    witness("x")->attachTo(create<Node>());
    tap({5, 5});
    // Negative numbers come first, the lowest leading, then listeners on nodes, then positive
    // numbers. Among the nodes the child at 1 is in front of its parent and the child at -1 behind
    // it. An invisible node still hears, but the one outside the stage does not.
    EXPECT_EQ(heard, "abcdef-a-b-c-d-e-f");

    heard.clear();
    // Listeners after "d" now miss the end of the touch as well as its start.
    ofMiddle->swallows = true;
    tap({5, 5});
    EXPECT_EQ(heard, "abcd-a-b-c-d");
}

TEST_F(InputTest, AListenerSurvivesItsNodeMovingButNotItsOwnDestruction)
{
    auto* node = stage()->add<Node>({0, 0}, 0);
    witness("a")->attachTo(node);
    witness("b")->attachAt(1);
    down({5, 5});
    // The node leaves and returns under another parent while the finger is down; its listener must
    // still hear the end.
    node->removeFromParent();
    stage()->add<Node>({0, 0}, 0)->addChild(node);
    // Destroys "b", which had claimed the touch too. The later release must pass it over.
    listeners.pop_back();
    up();
    EXPECT_EQ(heard, "ab-a");
}

TEST_F(InputTest, AListenerDetachedDuringADeliveryIsNotCalled)
{
    TouchListener* second = witness("b");
    second->attachAt(2);
    TouchListener* first = witness("a");
    // Detaches the next listener in line while the touch is being delivered. Returning false
    // leaves the touch unclaimed, so "a" hears no end either.
    first->onBegan = [second](const Touch&) { return second->detach(), false; };
    first->attachAt(1);
    tap({5, 5});
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, FingersThatNobodySwallowsArriveTogether)
{
    auto* shield = stage()->swallowTouches();
    // Claims only the finger at x 50. The other two go on to the multi-touch listener, which
    // therefore sees two movements and not three.
    shield->onBegan = [](const Touch& touch) { return touch.location.x < 100; };
    std::vector<Vec2> deltas;
    stage()->listen<MultiTouchListener>()->onMoved = [&](const std::vector<Touch>& touches) {
        for (const Touch& touch : touches)
            deltas.push_back(touch.delta());
    };
    touch(TouchPhase::Began, {{0, {50, 50}}, {1, {200, 50}}, {2, {300, 50}}});
    touch(TouchPhase::Moved, {{0, {51, 50}}, {1, {202, 50}}, {2, {300, 53}}});
    EXPECT_THAT(deltas, ElementsAre(isNear(Vec2(2, 0)), isNear(Vec2(0, 3))));
}

TEST_F(InputTest, SwitchingOffCancelsTouchesAndSilencesEverything)
{
    witness("a")->attachAt(1);
    stage()->listen<CustomListener>("ping", [this] { heard += "p"; });
    down({5, 5});
    // Cancels the touch in progress, which adds "!a". The release after switching on again is then
    // unheard, as that touch is over.
    events().setEnabled(false);
    events().post("ping");
    tap({5, 5}, 1);
    events().setEnabled(true);
    up();
    events().post("pong");
    events().post("ping");
    // Reads as "a", "!a" and "p": the ping sent while events were off is lost, not kept for later.
    EXPECT_EQ(heard, "a!ap");
}

TEST_F(InputTest, TiltIsHeardOnlyWhileTheAccelerometerIsOn)
{
    double sideways = 0;
    stage()->listen<AccelerationListener>()->onAcceleration = [&](const Acceleration& value) { sideways = value.x; };
    tilt(0.5);
    EXPECT_EQ(sideways, 0);
    events().setAccelerometerEnabled(true);
    // There is no second tilt here; the value set while the accelerometer was off arrives with
    // this frame.
    frame();
    EXPECT_EQ(sideways, 0.5);
}

TEST_F(InputTest, AWindowOfOtherProportionsKeepsThePicturesAndMapsTouches)
{
    device.resize({1920, 640});
    const View& view = *director().getView();
    // The view keeps its 960 points and is centred: (1920 - 960) / 2 = 480.
    EXPECT_EQ(view.getViewport(), Rect(480, 0, 960, 640));
    // 490 - 480 = 10, and since window y runs down while points run up, 640 - 40 = 600.
    EXPECT_EQ(view.toPoints({490, 40}), Vec2(10, 600));
}

} // namespace
} // namespace engine
