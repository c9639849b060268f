/*
 * Checks a timed fade from one picture to another and an endless conveyor made of a node and its
 * twin. Both tests advance simulated time by exact amounts and compare what is shown or where
 * things stand.
 */
#include "component/makeComponent/basicComponent/ComponentCycleDisplay.h"
#include "component/makeComponent/basicComponent/ComponetFade.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

using FadeTest = StageTest;
using ConveyorTest = StageTest;

TEST_F(FadeTest, FadesForWholeSecondsNotCountingPauses)
{
    int finishes = 0;
    auto* fade = stage()
                     ->add<Sprite>({100, 100}, 0)
                     ->attach<ComponetFade>(makePicture("dirt.png", {50, 50}, colors::black),
                                            makePicture("clean.png", {50, 50}));
    fade->onFinished = [&] { ++finishes; };
    // Counts as 2 seconds: one second in, the pixel is half grey, and one more after the pause
    // completes it.
    fade->setFadeDuration(2.9);
    fade->start();
    wait(1);
    fade->pause();
    wait(5);
    EXPECT_THAT(pixelAt({77, 77}), isNear(Color{128, 128, 128}));
    EXPECT_FALSE(fade->getIsFadeOut());
    fade->resume();
    wait(1);
    EXPECT_EQ(pixelAt({122, 122}), colors::white);
    EXPECT_TRUE(fade->getIsFadeOut());
    fade->stop();
    EXPECT_FALSE(fade->getIsFadeOut());
    EXPECT_EQ(finishes, 1);
}

TEST_F(ConveyorTest, FlowsWithoutASeamAndCanBePausedAndRestarted)
{
    Node* fruit = stage()->add<Sprite>({100, 50}, 0, makePicture("fruit.png", {200, 60}));
    auto* conveyor = fruit->attach<ComponentCycleDisplay>();
    conveyor->setName("cCycle");
    const Node* twin = stage()->getChildByName("cCycle");
    ASSERT_NE(twin, nullptr);
    conveyor->start();
    for (int step = 1; step <= 195; ++step) {
        frame();
        // One round of 200 points takes 90 frames; 195 steps are two rounds and 15 frames more.
        // The paused frame in each step must add nothing.
        ASSERT_THAT(fruit->getPosition(), isNear(Vec2(100 + step % 90 * 200.0 / 90, 50)));
        ASSERT_THAT(twin->getPosition(), isNear(fruit->getPosition() - Vec2(200, 0)));
        conveyor->pause();
        frame();
        conveyor->start();
    }
    conveyor->setDirection(kMoveUp);
    conveyor->pause();
    // After stop the next start begins from (100, 50) again; half a round of 1.5 seconds then
    // moves the fruit up by half its height, to y 80.
    conveyor->stop();
    conveyor->start();
    wait(0.75);
    EXPECT_THAT(fruit->getPosition(), isNear(Vec2(100, 80)));
    EXPECT_THAT(twin->getPosition(), isNear(Vec2(100, 20)));
}

} // namespace
} // namespace game
