/*
 * Eats a red sprite by tapping it with a bite-shaped mask, and checks the pixels left and the bite
 * and finish callbacks. The food is 200 points square and the mask 100, so four bites clear it.
 */
#include "component/makeComponent/basicComponent/ComponentEat.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

constexpr Color red{255, 0, 0};

struct EatTest : StageTest {
    EatTest()
    {
        eating->setEatShape(create<Sprite>(makePicture("bite.png", {100, 100})));
        eating->setAlphaThreshold(10);
        eating->setEatRate(0.05);
        eating->onBite = [this](const Touch&) { ++bites; };
        eating->onFinished = [this] { ++finishes; };
    }

    // Quarter 3, for example, gives (350, 250) in the plate, the centre of the food's upper right
    // quarter; toWorld keeps that true when the plate is scaled.
    void biteQuarter(int quarter) { tap(plate->toWorld({250 + 100 * (quarter % 2), 150 + 100 * (quarter / 2)})); }

    Node* plate = stage()->add<Node>({100, 100}, 0);
    Sprite* food = plate->add<Sprite>({300, 200}, 0, makePicture("food.png", {200, 200}, red));
    ComponentEat* eating = food->attach<ComponentEat>();
    int bites = 0;
    int finishes = 0;
};

TEST_F(EatTest, ABiteShowsAsAHoleAndLetsTheTouchThrough)
{
    int reachedBelow = 0;
    stage()->listen<TouchListener>()->onBegan = [&](const Touch&) { return ++reachedBelow, false; };
    eating->start();
    eating->start();
    // Ten points left of the food: no bite, but the listener below hears it, as it hears the bite
    // itself.
    tap({290, 300});
    biteQuarter(0);
    EXPECT_EQ(bites, 1);
    EXPECT_EQ(reachedBelow, 2);
    // The bite clears x 300 to 400 and y 200 to 300, so the first pixel lies just inside and the
    // next two just outside.
    EXPECT_EQ(pixelAt({395, 295}), pixelAt({10, 10}));
    EXPECT_EQ(pixelAt({405, 295}), red);
    EXPECT_EQ(pixelAt({395, 305}), red);
}

TEST_F(EatTest, FinishesOnceAndAgainAfterAResetAtAnyScale)
{
    eating->start();
    for (const int meal : {1, 2}) {
        plate->setScale(1.0 / meal);
        for (int quarter = 0; quarter < 4; ++quarter) {
            EXPECT_THAT(eating->checkEatFinshed(), DoubleNear(1 - quarter / 4.0, 0.01));
            EXPECT_EQ(finishes, meal - 1);
            biteQuarter(quarter);
        }
        biteQuarter(0);
        EXPECT_EQ(finishes, meal);
        eating->setEnabled(false);
        biteQuarter(0);
        EXPECT_EQ(bites, 5 * meal);
        // reset also ends the disabling: the second meal is eaten without a call to
        // setEnabled(true).
        eating->reset();
    }
}

TEST_F(EatTest, ACrumbTooSmallToMeasureGoesInOneBite)
{
    food->setPicture(makePicture("crumb.png", {8, 8}));
    eating->start();
    tap({400, 300});
    EXPECT_EQ(finishes, 1);
}

TEST_F(EatTest, MisuseIsReportedAndHarmless)
{
    auto* loose = create<ComponentEat>();
    loose->reset();
    loose->start();
    create<Node>()->attach<ComponentEat>()->start();
    food->attach<ComponentEat>()->start();
    tap({400, 300});
    EXPECT_THAT(takeFaults(),
                testing::IsSupersetOf({HasSubstr("请将组件"), HasSubstr("请先将"), HasSubstr("形状遮罩")}));
    EXPECT_EQ(pixelAt({400, 300}), red);
}

} // namespace
} // namespace game
