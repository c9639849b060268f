/*
 * Tests the customer figure: her movements, the food request she shows, and the waiting that ends
 * with her leaving. A waiting style is initialised before startWaiting, after which time alone
 * drives her mood until she is fed or gives up. Results are read from callbacks, the current
 * movement and the pictures on screen.
 */
#include "scene/make_utils/nodes/Charactor.h"

#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

class CharactorTest : public StageTest {
protected:
    // Declared before the girl, so the skeleton file is set up before she is created.
    SkeletonFile file{Charactor::file};
    Charactor* girl = stage()->add<Charactor>({200, -159}, 0, "girl");
};

TEST_F(CharactorTest, BreathesAfterCheering)
{
    girl->playRandomAction();
    EXPECT_THAT(girl->getCurrentMovement(), testing::AnyOf("jump", "good"));
    wait(8);
    EXPECT_EQ(girl->getCurrentMovement(), "breath");
}

TEST_F(CharactorTest, ReportsTheFoodSheAsksForWhenItIsTapped)
{
    int asked = -1;
    girl->setRequiredFoodType(2);
    girl->foodClickCallback = [&](int food) { asked = food; };
    girl->initProgressTimer();
    girl->startWaiting();
    tap(autoplay::getMiddleInWorld(*autoplay::findShown("ui/ui_png/choose1/cotton_candy.png")));
    EXPECT_EQ(asked, 2);
}

TEST_F(CharactorTest, LosesPatienceStageByStageAndLeaves)
{
    bool left = false;
    girl->leaveCallback = [&] { left = true; };
    girl->initProgressTimer();
    girl->startWaiting();
    wait(0.5);
    int face = 1;
    for (const char* movement : {"happy", "breath", "disappointment", "anger"}) {
        wait(face == 1 ? 0 : 7);
        EXPECT_EQ(girl->getCurrentMovement(), movement);
        EXPECT_TRUE(autoplay::findShown(formatted("ui/ui_png/choose1/expression_%d.png", face++)));
        // The paused second must not count. Running time at the four checks is 0.5, 7.6, 14.7 and
        // 21.8 s; counted pauses would bring the later moods forward.
        girl->pauseWaiting();
        wait(1);
        girl->resumeWaiting();
        wait(0.1);
    }
    wait(4);
    EXPECT_TRUE(left);
    // Her waiting display is removed, but she stays on stage herself.
    EXPECT_THAT(stage()->getChildren(), ElementsAre(girl));
}

TEST_F(CharactorTest, LosesAHeartWithEachMoodAndLeavesHappilyOnceFed)
{
    girl->initProgressTimerHeartStyle();
    girl->startWaiting();
    wait(8);
    const auto isHeart = [](const Node* node) {
        // Lost hearts may remain as children at scale zero, so the scale is checked as well.
        return node->getPicturePath() == "ui/res/food/heart.png" && node->getScale() > 0;
    };
    EXPECT_EQ(std::ranges::count_if(stage()->getChildren().back()->getChildren(), isHeart), 2);

    std::string reports;
    girl->eat([&] { reports += "eaten "; }, [&] { reports += "left"; });
    wait(6);
    EXPECT_EQ(reports, "eaten left");
}

} // namespace
} // namespace game
