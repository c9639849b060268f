/*
 * Plays the sandwich scene step by step with real touches, mostly hasty or overlapping ones. The
 * fixture opens the scene, drops the step map and jumps straight to the wanted step, so each test
 * starts without playing the earlier ones. Choices are read from the shared food order, and
 * progress from the pictures on stage and the sounds heard. The recurring rule is that a choice or
 * a finished step takes effect once, whatever other fingers do.
 */
#include "scene/sandwich/SandwichMakeScene.h"
#include "tests/Classes/scene/sandwich/SandwichTest.h"

namespace game {
namespace {

// These values are assigned to the scene's stepIndex, so their order must match the order of its
// steps.
enum Step { Bread, Sauce, Spreading, Fillings, Sticks };

/// The scene without its first step map, at a step of the test's choice.
class SceneAtStep : public SandwichMakeScene {
public:
    void begin(Step step)
    {
        // The map is the last child only right after the scene opens, so begin has to come before
        // anything else is added.
        getChildren().back()->removeFromParent();
        stepIndex = step;
        showNextStep();
    }
};

class SandwichSceneTest : public SandwichTest {
protected:
    void begin(Step step)
    {
        showScene(sceneWith<SceneAtStep>());
        static_cast<SceneAtStep*>(stage()->getChildren().front().get())->begin(step);
        // Waits for the step's entrance; the loaves need longer than the other steps.
        wait(step == Bread ? 2.6 : 1.2);
    }

    void beginSpreading()
    {
        begin(Spreading);
        swipe(placeOf("knife1.png"), downwards);
        wait(3.3);
    }

    void spreadRows(std::initializer_list<double> heights)
    {
        // The finger stays down after the last row so that a test can check the sound or lift it
        // in its own way. Callers must end the touch themselves.
        down(findPicture("knife_")->getAnchorInWorld());
        for (const double y : heights) {
            move({110, y}, 0.2);
            move({440, y}, 0.5);
        }
        wait(0.3);
    }

    void beginSticks()
    {
        begin(Sticks);
        swipe({480, 500}, downwards);
        wait(1.5);
    }
};

TEST_F(SandwichSceneTest, OnlyTheFirstLoafCounts)
{
    begin(Bread);
    // Read before the first tap, so the second tap goes where this loaf stood when the choice was
    // open.
    const Vec2 other = placeOf("choose/whole_wheat_bread");
    tap(placeOf("choose/white_bread"));
    tap(other);
    EXPECT_EQ(foodOrder().getSandwichFood().breadName, "white_bread");
    wait(1.8);
    EXPECT_EQ(countPictures("2/icon/"), 0);
    wait(1);
    EXPECT_EQ(countPictures("2/icon/"), 4);
    EXPECT_EQ(countPictures("bread/choose"), 0);
}

TEST_F(SandwichSceneTest, ATapBesideTheBackKeysQuestionChoosesNoLoaf)
{
    begin(Bread);
    back();
    // The tap lands on a loaf while the question is open. All six loaves must still be there after
    // the time a choice needs.
    tap(placeOf("choose/white_bread"));
    wait(3);
    EXPECT_EQ(countPictures("bread/choose"), 6);
}

TEST_F(SandwichSceneTest, OnlyTheFirstSauceCounts)
{
    begin(Sauce);
    // The second finger rests on another sauce throughout the tap, so its release comes after a
    // choice could already have been made.
    down(placeOf("2/icon/3.png"), 1);
    tap(placeOf("2/icon/1.png"));
    up(1);
    tap(placeOf("2/icon/1.png"));
    tap(placeOf("2/icon/0.png"));
    wait(1);
    EXPECT_EQ(foodOrder().getSandwichFood().sauceName, "ketchup");
    EXPECT_EQ(countPictures("ketchup/ketchup.png"), 1);
    EXPECT_EQ(countPictures("3/bowl2.png"), 1);
}

TEST_F(SandwichSceneTest, SpreadingEndsOnceWhenTheSliceIsCovered)
{
    beginSpreading();
    spreadRows({320, 250});
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(HasSubstr("Squish")));
    // A cancelled touch must silence the loop just as a lifted one does, and two rows must not be
    // enough to finish.
    cancel();
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
    wait(2);
    EXPECT_EQ(timesHeard("sound/sound1/all star.mp3"), 0);

    spreadRows({320, 260, 200, 140});
    // A second finger takes hold of the knife before the first lets go; its movement must neither
    // finish the step again nor restart the sound.
    down(findPicture("knife_")->getAnchorInWorld(), 1);
    up();
    move({300, 300}, 0.2, 1);
    up(1);
    wait(3.5);
    EXPECT_EQ(timesHeard("sound/sound1/all star.mp3"), 1);
    EXPECT_EQ(countPictures("choose_bg"), 1);
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
}

TEST_F(SandwichSceneTest, TheSpreadingKnifeCannotBePushedOutOfSight)
{
    beginSpreading();
    const Node* knife = findPicture("knife_");
    down(knife->getAnchorInWorld());
    // The finger goes almost to the lower right corner, but the knife has to stop while it can
    // still be grabbed.
    move({955, 5}, 2);
    up();
    EXPECT_GT(knife->getAnchorInWorld().x, 800);
    EXPECT_LT(knife->getAnchorInWorld().x, 910);
    EXPECT_GT(knife->getAnchorInWorld().y, 50);
}

TEST_F(SandwichSceneTest, HastyTapsMakeEachCutOnceAndLeaveNoSoundRunning)
{
    begin(Fillings);
    tap(placeOf("icon_tomato"));
    wait(0.7);
    // The limit of 200 keeps a knife that does not go away from hanging the test; the cuts are
    // then counted by their sound.
    for (int taps = 0; taps < 200 && findPicture("2/knife.png"); ++taps)
        tap(placeOf("2/knife.png"));
    EXPECT_EQ(timesHeard("sound/sound1/cut.mp3"), 4);
    EXPECT_THAT(findPicture("tomato1.png")->getPosition(), isNear(Vec2(40, 0)));
    EXPECT_THAT(findPicture("tomato4.png")->getPosition(), isNear(Vec2(4, 0)));
    wait(5);
    EXPECT_EQ(countPictures("4/tomato.png"), 4);
    EXPECT_EQ(countPictures("chopping_board"), 1);
    EXPECT_EQ(timesHeard("sound/voice over1/food_sandwich/choosemeat.mp3"), 1);
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
}

TEST_F(SandwichSceneTest, AfterNextTheListUnderTheMapStartsNoFilling)
{
    begin(Fillings);
    // This finger presses a filling before the step is left and lifts after it, so the release
    // must no longer count as a choice.
    down(placeOf("icon_cheese"), 1);
    tap(placeOf("next_btn"));
    up(1);
    tap(placeOf("icon_tomato"));
    wait(1);
    EXPECT_EQ(foodOrder().getStepIndex(), 2);
    EXPECT_EQ(countPictures("4/tomato") + countPictures("4/cheese"), 0);
    EXPECT_EQ(timesHeard("sound/sound1/all star.mp3"), 0);
}

TEST_F(SandwichSceneTest, NoStickComesOutOfTheBarWhileOneWaitsToBePressed)
{
    beginSticks();
    // Dropped far from the bread, the stick returns to the bar and its icon shows again.
    drag(placeOf("icon_stick1.png"), {100, 100});
    EXPECT_EQ(countPictures("5/stick"), 0);
    EXPECT_TRUE(findPicture("icon_stick1.png")->isVisibleInTree());

    drag(placeOf("icon_stick1.png"), {480, 240});
    // Stick 1 is in its slot but not pressed, so dragging the next icon must bring out nothing,
    // even while the finger is still down.
    down(placeOf("icon_stick2.png"));
    move({620, 320}, 0.1);
    EXPECT_EQ(countPictures("5/stick"), 1);
    up();

    swipe(placeOf("5/stick1.png"), downwards);
    wait(1);
    // Once the first is pressed, the same kind may be used again, giving two of stick 1.
    drag(placeOf("icon_stick1.png"), {620, 320});
    EXPECT_EQ(countPictures("5/stick1.png"), 2);
}

} // namespace
} // namespace game
