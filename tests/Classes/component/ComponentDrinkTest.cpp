/*
 * Checks the component that lowers a liquid behind a mask, as if it were being drunk. Drinking
 * runs by itself or while a finger is held in an area, and it has to be armed with `start`. The
 * tests read the liquid's height and the list of callbacks told, and for the automatic drink also
 * the pixels in and around the mask.
 */
#include "component/makeComponent/basicComponent/ComponentDrink.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

class ComponentDrinkTest : public StageTest {
protected:
    static constexpr Vec2 middle{480, 320};
    static constexpr Color orange{255, 128, 0};

    ComponentDrinkTest()
    {
        drink->setDrinkSprite(liquid);
        drink->onDrinkStart = [this] { told.emplace_back("start"); };
        drink->onDrinkStop = [this] { told.emplace_back("stop"); };
        drink->onFinished = [this] { told.emplace_back("finished"); };
    }

    void hold(Vec2 place, double seconds)
    {
        down(place);
        wait(seconds);
        up();
    }
    // Zero is a full glass, and the value falls below zero as the liquid sinks.
    double level() const { return liquid->getPosition().y; }

    Node* glass = stage()->add<Node>(middle, 0);
    // Wider than the mask, so that liquid showing at the sides would give away a mask that does
    // not cut.
    Sprite* liquid = create<Sprite>(makePicture("liquid.png", {300, 200}, orange));
    ComponentDrink* drink = glass->attach<ComponentDrink>(create<Sprite>(makePicture("mask.png", {100, 200})));
    std::vector<std::string> told;
};

TEST_F(ComponentDrinkTest, AnAutomaticDrinkSinksOutOfItsMaskAndNeedsAResetToStartAgain)
{
    frame();
    drink->setEnableAutoDrink(true);
    drink->start();
    frames(100);
    EXPECT_THAT(pixelAt(middle + Vec2(0, -10)), isNear(orange));
    // After 100 frames the surface has sunk from 100 above the middle to about the middle itself.
    // The three dry places are above the surface, to the right of the mask, and below it, where
    // the sunken liquid is cut off.
    for (const Vec2 dry : {Vec2(0, 10), Vec2(60, -10), Vec2(0, -110)})
        EXPECT_THAT(pixelAt(middle + dry), Not(isNear(orange)));

    wait(3);
    // A drink that has finished ignores `start` and logs a request to reset, so the level stays
    // and nothing more is told.
    drink->start();
    wait(1);
    EXPECT_EQ(level(), -199);
    EXPECT_THAT(told, ElementsAre("start", "finished"));
    EXPECT_EQ(timesLogged("* ComponentDrink: 已经喝完, 请重置 *"), 1);

    drink->reset();
    EXPECT_EQ(level(), 0);
    drink->setDrinkSpeed(10);
    drink->setFinishDrinkHeight(-25);
    drink->start();
    wait(1);
    // The level falls in steps of 10, so it does not stop exactly at the finish height of -25 but
    // comes to rest past it.
    EXPECT_EQ(level(), -40);
}

TEST_F(ComponentDrinkTest, AFingerHeldInTheAreaDrinksUntilItLifts)
{
    drink->setTriggerDrinkArea({400, 200, 200, 200});
    drink->start();
    hold({100, 100}, 1);
    // Too short to begin drinking, and two short holds do not add up to a long one.
    hold(middle, 0.12);
    hold(middle, 0.12);
    EXPECT_THAT(told, IsEmpty());

    hold(middle, 0.7);
    // Lifting the finger used up the `start`, so this hold drinks nothing. The level of about -30
    // is less than the 42 frames of one hold, because drinking begins only after the finger has
    // rested for a while.
    hold(middle, 0.7);
    EXPECT_THAT(told, ElementsAre("start", "stop"));
    EXPECT_NEAR(level(), -30, 2);

    drink->start();
    hold(middle, 0.7);
    EXPECT_NEAR(level(), -60, 4);
}

TEST_F(ComponentDrinkTest, AStopUnderAHeldFingerStaysStopped)
{
    drink->start();
    down(middle);
    wait(0.5);
    drink->stop();
    const double stoppedAt = level();
    // The drink has been stopped already, so lifting the finger must not tell "stop" a second
    // time.
    up();
    wait(1);
    EXPECT_EQ(level(), stoppedAt);
    EXPECT_THAT(told, ElementsAre("start", "stop"));
}

TEST_F(ComponentDrinkTest, WrongUseIsReportedAndSurvived)
{
    // Without a mask, a sprite, an owner or usable numbers, each lack is logged as a fault, and
    // starting and running frames must still do no harm.
    const Ref<ComponentDrink> loose = create<ComponentDrink>(nullptr);
    loose->setDrinkSprite(nullptr);
    loose->setDrinkSpeed(0);
    loose->setTriggerDrinkTime(0);
    loose->setEnableAutoDrink(true);
    loose->start();
    frames(3);
    const auto faults = takeFaults();
    for (const std::string complaint : {"遮罩不能为空!", "drinkSprite不能为空!", "owner不能为空!",
                                        "_triggerDrinkTime必须大于0", "_drinkSpeed必须大于0"})
        EXPECT_THAT(faults, Contains(HasSubstr("* ComponentDrink: " + complaint + " *")));
}

} // namespace
} // namespace game
