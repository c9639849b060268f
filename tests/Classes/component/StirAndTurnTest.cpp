/*
 * Stirs, turns and tilts nodes with simulated touches and accelerometer readings, and checks the
 * progress they report. The callbacks fill counters or a list of percentages, so a missing report
 * and a doubled one both show.
 */
#include "component/makeComponent/basicComponent/ComponentAccelerateRotate.h"
#include "component/makeComponent/basicComponent/ComponentMixer.h"
#include "component/makeComponent/basicComponent/ComponentTouchMove.h"
#include "component/makeComponent/basicComponent/ComponentTurning.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

struct MixerTest : StageTest {
    MixerTest()
    {
        spoon->attach<ComponentTouchMove>();
        mixer->setEffectiveArea({200, 200, 300, 200});
        mixer->onProgress = [this](double percent) { percents.push_back(percent); };
        mixer->onRelease = [this] { ++releases; };
        mixer->start();
    }

    Sprite* spoon = stage()->add<Sprite>({300, 300}, 0, makePicture("spoon.png", {100, 100}));
    ComponentMixer* mixer = spoon->attach<ComponentMixer>();
    std::vector<double> percents;
    int releases = 0;
};

TEST_F(MixerTest, AddsTheDistanceFromTheGrabInsideTheAreaAndStopsAtTheEnd)
{
    // The spoon stands at 300, 400, 450, 600 and 480 when the five movements are heard. The first
    // three add its distance from the grab, 0, 100 and 150, which makes 0, 10 and 25 percent. At
    // 600 it is outside the area, which ends at 500, and adds nothing; the last adds 120, the way
    // back from 600, for 37 percent.
    mixer->setMixDoneLength(1000);
    down({300, 300});
    // The mixer hears each movement before the spoon has followed it.
    for (const int x : {400, 450, 600, 480, 480})
        move({x, 300});
    cancel();
    EXPECT_THAT(percents, ElementsAre(0, 10, 25, 37));
    EXPECT_EQ(releases, 1);

    down({480, 300});
    move({220, 300}, 1);
    up();
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(std::ranges::count(percents, 100), 1);
}

TEST_F(MixerTest, CountsTimeOnlyWhileHeldInsideTheArea)
{
    mixer->setMixerType(ComponentMixer::kByTime);
    mixer->setMixDoneLength(2);
    down({300, 300});
    wait(1);
    move({700, 300});
    // The second movement is the one at which the mixer finds the spoon outside, as it hears each
    // before the spoon follows.
    move({710, 300});
    wait(5);
    EXPECT_THAT(mixer->getMixPercent(), DoubleNear(50, 0.1));
    move({300, 300});
    move({310, 300});
    wait(0.5);
    up();
    wait(5);
    EXPECT_THAT(mixer->getMixPercent(), DoubleNear(75, 0.1));
}

TEST_F(MixerTest, HearsNothingOnceItsSpoonHasLeftTheStage)
{
    // Keeps the spoon alive after its scene is gone, so that the silence comes from leaving the
    // stage and not from destruction.
    const Ref<Node> kept = spoon;
    showScene(create<Scene>());
    drag({300, 300}, {400, 300});
    EXPECT_THAT(percents, IsEmpty());
}

struct TurningTest : StageTest {
    TurningTest()
    {
        turning->onTurning = [this](double) { ++turns; };
        turning->onTurnStop = [this] { ++stops; };
    }

    static constexpr Vec2 centre{400, 300}, above{400, 340}, right{440, 300};
    Sprite* knob = stage()->add<Node>({88, 0}, 0)->add<Sprite>({312, 300}, 0, makePicture("knob.png", {100, 100}));
    ComponentTurning* turning = knob->attach<ComponentTurning>();
    int turns = 0;
    int stops = 0;
};

TEST_F(TurningTest, FollowsOneDirectionAndStopsForSlowStepsAndCancelledTouches)
{
    down(above);
    move(right);
    move(above);
    move({400, 380});
    EXPECT_THAT(knob->getRotation(), DoubleNear(90, 1e-6));
    EXPECT_EQ(std::pair(turns, stops), std::pair(1, 0));
    // One point sideways at a radius of 80 is about 0.7 degrees, slow enough to report a stop; the
    // cancel reports the other.
    move({401, 380});
    cancel();
    EXPECT_EQ(std::pair(turns, stops), std::pair(1, 2));

    turning->setDirection(kTurningCounterClockwise);
    drag(right, above);
    EXPECT_THAT(knob->getRotation(), DoubleNear(0, 1));
}

TEST_F(TurningTest, ReportsNothingWhenSwitchedOffOrDetached)
{
    down(above);
    turning->setEnabled(false);
    move(right);
    up();
    turning->setEnabled(true);
    down(above);
    knob->removeComponent(turning);
    move(right);
    up();
    EXPECT_EQ(turns + stops, 0);
}

using TiltTest = StageTest;

TEST_F(TiltTest, FollowsTheDeviceWithinItsBoundsAndFinishesOnce)
{
    int finishes = 0;
    Node* jug = stage()->add<Node>({0, 0}, 0);
    auto* tilting = jug->attach<ComponentAccelerateRotate>(-45);
    tilting->onFinished = [&] { ++finishes; };
    tilting->start();
    tilting->start();
    events().setAccelerometerEnabled(true);
    // A reading is worth 90 degrees, held between -45 and 0: -0.2 gives -18 and 0.7 gives 0. At
    // -0.4995 the angle of -44.955 counts as the end, and from then on the jug stays there.
    for (const auto& [sideways, rotation] : {std::pair(-0.2, -18), {0.7, 0}, {-0.4995, -45}, {0.0, -45}, {-1.0, -45}}) {
        tilt(sideways);
        EXPECT_THAT(jug->getRotation(), DoubleNear(rotation, 1e-6));
    }
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace game
