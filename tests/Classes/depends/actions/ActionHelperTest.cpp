/*
 * Checks actions that move, animate and fade a plate, and the hints shown over a stage. Time
 * advances only as the tests ask, so positions and opacities can be read halfway through an action
 * as well as at its end.
 */
#include "depends/actions/ActionHelper.h"

#include "depends/hints/TipsUIController.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

class ActionHelperTest : public StageTest {
protected:
    Sprite* plate = stage()->add<Sprite>({300, 200}, 0, makePicture("plate.png", {100, 40}));
};

TEST_F(ActionHelperTest, PutsANodeJustOutsideEachEdge)
{
    // The stage is 960 by 640 and the plate 100 by 40, so half its size beyond an edge gives 640 +
    // 20 = 660 at the top and 960 + 50 = 1010 at the right.
    const std::pair<ActionDirection, Vec2> cases[] = {{kActionDirectionUp, {300, 660}},
                                                      {kActionDirectionDown, {300, -20}},
                                                      {kActionDirectionLeft, {-50, 200}},
                                                      {kActionDirectionRight, {1010, 200}}};
    for (const auto& [edge, place] : cases) {
        ActionHelper::putNodeToSceneOutBorder(plate, {300, 200}, edge);
        EXPECT_THAT(plate->getPosition(), isNear(place));
    }
}

TEST_F(ActionHelperTest, FliesInFromABottomCornerAndReportsLeavingAfterTheRemoval)
{
    bool gone = false;
    ActionHelper::moveInToSceneBounce(plate, {400, 300}, kActionDirectionUp, [&] {
        EXPECT_THAT(plate->getPosition(), isNear(Vec2(400, 300)));
        // The parent has to be gone when this callback runs; gone stays false if either callback
        // never comes.
        ActionHelper::moveOutofSceneAndRemoveSelf(plate, kActionDirectionLeft, [&] { gone = !plate->getParent(); });
    });
    EXPECT_THAT(plate->getPosition(), isNear(Vec2(1010, -20)));
    wait(1.3);
    EXPECT_TRUE(gone);
}

TEST_F(ActionHelperTest, NumbersAnimationFramesInEitherDirection)
{
    for (const char* path : {"1.png", "2.png", "3.png"})
        makePicture(path, {4, 4});
    const auto framesOf = [this](int first, int last, bool playBack) {
        Action* animation = ActionHelper::createAnimate("%d.png", first, last, 1, playBack);
        animation->startWithTarget(plate);
        std::string numbers;
        for (int second = 0; second < animation->getDuration(); ++second) {
            // With a second for each frame, half past each second lies in the middle of a frame,
            // clear of the changes.
            animation->seek(second + 0.5);
            numbers += plate->getPicturePath().front();
        }
        return numbers;
    };
    EXPECT_EQ(framesOf(1, 3, false), "123");
    // Played back upwards, the last frame comes twice; the descending case below turns without
    // repeating 1 and stops short of 3.
    EXPECT_EQ(framesOf(1, 3, true), "123321");
    EXPECT_EQ(framesOf(3, 1, true), "3212");
    EXPECT_EQ(framesOf(2, 2, true), "2");
}

TEST_F(ActionHelperTest, ACrossFadeLeavesTheNewSpriteInTheOldOnesPlace)
{
    auto* bowl = create<Sprite>(makePicture("bowl.png", {40, 40}));
    plate->setZOrder(7);
    plate->run(ActionHelper::createFloatAction());
    ActionHelper::changeFade(plate, bowl);
    wait(0.25);
    EXPECT_NEAR(plate->getOpacity(), 128, 20);
    EXPECT_NEAR(bowl->getOpacity(), 128, 20);
    EXPECT_THAT(bowl->getPosition(), isNear(plate->getPosition()));
    wait(0.3);
    EXPECT_THAT(stage()->getChildren(), ElementsAre(bowl));
    EXPECT_EQ(bowl->getZOrder(), 7);
}

using HintsTest = StageTest;

TEST_F(HintsTest, AHintReplacesItsOwnKindAndMayOutliveItsScene)
{
    hints().showMoveTip(stage(), {0, 0}, {50, 50});
    hints().showAccelerateTip(stage(), {}, true);
    hints().showMixTip45Degree(stage(), {});
    // Braces evaluate from left to right, so the vector has the order in which the hints were
    // added. Only four of the seven stay, as down replaces accelerate and one mix hint replaces
    // the other.
    const std::vector<Node*> latest{hints().showClickTip(stage(), {}), hints().showMoveTip(stage(), {}, {9, 9}),
                                    hints().showDownTip(stage(), {}), hints().showMixTip90Degree(stage(), {})};
    EXPECT_THAT(stage()->getChildren(), testing::ElementsAreArray(latest));
    wait(1);
    hints().removeAllTips();
    EXPECT_THAT(stage()->getChildren(), IsEmpty());

    hints().showClickTip(stage(), {});
    // The hint's stage is replaced while the hint is still up; showing the next of its kind must
    // cope with that.
    showScene(create<Scene>());
    frame();
    hints().showClickTip(stage(), {});
    EXPECT_EQ(stage()->getChildren().size(), 1);
}

} // namespace
} // namespace game
