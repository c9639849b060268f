/*
 * Drags one sprite about with simulated fingers and checks where it ends up and which callbacks
 * fire. The callbacks append words to a single string, so comparing it checks their order and
 * number as well as their kind.
 */
#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

#include "tests/support/StageTest.h"

namespace game {
namespace {

class ComponentTouchMoveTest : public StageTest {
protected:
    ComponentTouchMoveTest()
    {
        component->onBegan = [this](const Touch&) { reports += "began "; };
        component->onEnded = [this](const Touch&) { reports += "ended "; };
        component->onClick = [this](const Touch&) { reports += "click "; };
    }

    void nudge(Vec2 from, Vec2 by)
    {
        down(from);
        move(from + by);
        up();
    }

    const Vec2 home{300, 300};
    Sprite* spoon = stage()->add<Sprite>(home, 0, makePicture("spoon.png", {100, 100}));
    ComponentTouchMove* component = spoon->attach<ComponentTouchMove>();
    std::string reports;
};

TEST_F(ComponentTouchMoveTest, AShortPathClicksAndALongerOneDrags)
{
    nudge(home, {4, 0});
    EXPECT_EQ(spoon->getPosition(), home);
    nudge(home, {6, 0});
    EXPECT_THAT(spoon->getPosition(), isNear(Vec2(306, 300)));
    EXPECT_EQ(reports, "began ended click began ended ");
}

TEST_F(ComponentTouchMoveTest, ASecondFingerElsewhereDoesNotTurnADragIntoAClick)
{
    down(home);
    move({400, 300});
    tap({800, 100}, 1);
    up();
    EXPECT_EQ(reports, "began ended ");
}

TEST_F(ComponentTouchMoveTest, TwoFingersCarryItAsOneAndTheRemainingOneCarriesOn)
{
    down(home);
    down(home + Vec2(20, 0), 1);
    move(home + Vec2(100, 0));
    // Finger 1 also goes 100 points, from 320 to 420, and the sprite must end 100 points on, not
    // 200.
    move(home + Vec2(120, 0), 0, 1);
    EXPECT_THAT(spoon->getPosition(), isNear(home + Vec2(100, 0)));
    up(1);
    move(home + Vec2(100, 50));
    EXPECT_THAT(spoon->getPosition(), isNear(home + Vec2(100, 50)));
}

TEST_F(ComponentTouchMoveTest, IsGraspedByAHiddenChildStaysInItsAreaAndSlidesBack)
{
    // Centred on (500, 300) in the stage: the sprite's lower left corner at (250, 250) plus (250,
    // 50).
    spoon->add<Sprite>({250, 50}, 0, "spoon.png")->setVisible(false);
    component->setMoveArea({0, 0, 350, 640});
    down({500, 300});
    // The first step brings the sprite to x 340; the second would take it to 380, past the edge at
    // 350, and is dropped whole, not cut short at the edge.
    move({540, 300});
    move({580, 300});
    up();
    EXPECT_THAT(spoon->getPosition(), isNear(Vec2(340, 300)));

    // With no place set to return to, back drops its callback for good: it does not run later
    // either.
    component->back([this] { reports += "too early "; });
    component->setBackToOriginal(true, home);
    component->back([this] { reports += "back"; });
    wait(0.4);
    EXPECT_THAT(spoon->getPosition(), isNear(home));
    EXPECT_EQ(reports, "began ended back");
}

TEST_F(ComponentTouchMoveTest, PausedItLetsTouchesThroughAndStoppedItIsDeaf)
{
    stage()->listen<TouchListener>()->onBegan = [this](const Touch&) { return reports += "below ", false; };
    component->pause();
    nudge(home, {50, 0});
    EXPECT_EQ(reports, "began below ");
    component->stop();
    // resume does not undo stop: the second nudge adds only the listener's word.
    component->resume();
    nudge(home, {50, 0});
    EXPECT_EQ(reports, "began below below ");
    EXPECT_EQ(spoon->getPosition(), home);
}

} // namespace
} // namespace game
