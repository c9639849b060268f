/*
 * Opens the share pages on top of another scene and checks eating again, taking photos, leaving
 * and the girl's reactions. The food status in foodOrder() has to be set before a page is opened,
 * because it decides which foods are there and where Next leads. Waits after the taps let
 * transitions and animations pass; shorter ones test touches that come too early.
 */
#include "scene/decoration/BoxDecoraionScene.h"
#include "scene/home/ChooseFoodScene.h"
#include "scene/share/LunchBoxShareScene.h"
#include "scene/share/ShareBaseScene.h"
#include "tests/Classes/scene/share/MealTest.h"

namespace game {
namespace {

constexpr const char* nextButton = "ui/tap/next_btn.png";
constexpr const char* backButton = "ui/tap/back_btn.png";
constexpr const char* photoButton = "ui/tap/photo_btn.png";
constexpr const char* eatButton = "ui/tap/eat_btn.png";
constexpr const char* eatAgain = "ui/tap/eatagain.png";
constexpr const char* photoFrame = "ui/photo/bg.png";
constexpr const char* closedBox = "res/dec/lunchbox/box1/box1_1_close.png";
constexpr const char* openBox = "res/dec/lunchbox/box1/box1_1_1.png";
constexpr LunchBoxManager::_food allDone{true, true, true, LunchBoxManager::kFinishedFries};

class SharePagesTest : public MealTest {
protected:
    using MealTest::MealTest;

    /// Pushes the page, as a decoration scene does.
    void open(Scene* page, double seconds = 4)
    {
        ASSERT_TRUE(director().scenes.push(page));
        wait(seconds);
    }

    // Both places are looked up before the first touch, and both fingers end in one event. The
    // order of the arguments is the order of the fingers, so the callers pass first the button
    // that should win.
    void releaseTogether(const char* first, const char* second)
    {
        const std::vector<Finger> fingers{{0, placeOf(first)}, {1, placeOf(second)}};
        touch(TouchPhase::Began, fingers);
        touch(TouchPhase::Ended, fingers);
        wait(1.5);
    }

    // Returns null if the front child is of another type, so it serves as a check of which page is
    // on stage. The stage must have at least one child.
    template <class Page>
    static Page* showing()
    {
        return dynamic_cast<Page*>(stage()->getChildren().front().get());
    }

    static std::string girlsMovement()
    {
        return dynamic_cast<Charactor&>(*stage()->findByName("girl")).getCurrentMovement();
    }
};

TEST_F(SharePagesTest, EatAgainIsOfferedEachTimeTheLastFoodIsGone)
{
    foodOrder().setFoodStatus(allDone);
    open(ShareBaseScene::scene());
    EXPECT_EQ(timesHeard("sound/voice over1/food_fries/french fries is ready.mp3"), 1);
    for (int round = 0; round < 2; ++round) {
        eatUp(fries);
        drinkFor(5.1);
        EXPECT_FALSE(isShown(eatAgain));
        // The sandwich is eaten last, so the offer may appear only now. The second round shows
        // that the refilled meal leads to the offer again.
        eatSandwich();
        ASSERT_TRUE(isShown(eatAgain));
        tapOn(eatButton);
        wait(0.3);
        EXPECT_FALSE(isShown(eatAgain));
    }
}

TEST_F(SharePagesTest, EatAgainMakesWayForThePhotoAndComesBack)
{
    // With juice as the only food, a single long drink empties the whole meal.
    foodOrder().setFoodStatus({.juiceDone = true});
    open(ShareBaseScene::scene());
    drinkFor(5.1);
    tapOn(photoButton);
    wait(0.3);
    EXPECT_FALSE(autoplay::findShown(photoFrame)->boxContains(placeOf(eatButton)));
    tapOn("ui/photo/close_btn.png");
    wait(0.3);
    EXPECT_THAT(placeOf(eatButton), isNear(CMVisibleRect::getCenterOfScene()));

    tapOn(photoButton);
    // The refill is tapped right after the photo button, while the panel is open. Closing the
    // panel must then not bring back an offer for a meal that is whole again.
    tapOn(eatButton);
    wait(0.3);
    tapOn("ui/photo/close_btn.png");
    EXPECT_FALSE(isShown(eatAgain));
    EXPECT_FALSE(isShown(photoFrame));
}

TEST_F(SharePagesTest, NextLeadsToTheLunchBoxOnlyWithAllThreeFoodsAndDropsTheSceneBeneath)
{
    foodOrder().setFoodStatus({.juiceDone = true, .friesDone = true});
    foodOrder().setShowPreBtn(false);
    open(ShareBaseScene::scene());
    EXPECT_FALSE(isShown(backButton));
    tapOn(nextButton);
    wait(1.5);
    EXPECT_TRUE(showing<ChooseFoodScene>());
    EXPECT_TRUE(foodOrder().getFoodStatus().juiceDone);
    // open() pushed the page above another scene; a depth of 1 shows that Next replaced both.
    EXPECT_EQ(director().scenes.getDepth(), 1);

    foodOrder().setFoodStatus(allDone);
    foodOrder().setShowPreBtn(true);
    open(ShareBaseScene::scene());
    releaseTogether(nextButton, backButton);
    EXPECT_TRUE(showing<BoxDecoraionScene>());
    const LunchBoxManager::_food status = foodOrder().getFoodStatus();
    // Only the three flags are cleared for the next meal; currentFood keeps its value.
    EXPECT_FALSE(status.sandwichDone || status.juiceDone || status.friesDone);
    EXPECT_EQ(status.currentFood, allDone.currentFood);
    EXPECT_EQ(director().scenes.getDepth(), 1);
}

TEST_F(SharePagesTest, ANextThatComesTooLateAfterBackLosesNothing)
{
    // The reference keeps the scene alive for the comparison after the page has gone.
    const Ref<Scene> beneath = stage();
    foodOrder().setFoodStatus(allDone);
    for (const auto page : {ShareBaseScene::scene, LunchBoxShareScene::scene}) {
        open(page());
        releaseTogether(backButton, nextButton);
        EXPECT_EQ(stage(), beneath);
        // Next clears the flags when it leaves with all foods, so a cleared flag here would mean
        // that the late Next was still obeyed.
        EXPECT_TRUE(foodOrder().getFoodStatus().friesDone);
    }
}

TEST_F(SharePagesTest, ThePhotoShowsTheMealWithoutButtonsAndItsPanelShieldsThePage)
{
    foodOrder().setFoodStatus(allDone);
    open(ShareBaseScene::scene(), 1);
    tapOn(photoButton);
    const Image photo = Image::load(files::getWritablePath() + "share.png");
    tapOn(nextButton);
    EXPECT_FALSE(director().scenes.isChanging());

    tapOn("ui/photo/download_btn.png"); // there is no album without the Java side
    EXPECT_TRUE(autoplay::isWrittenOnStage("unable to be saved"));
    wait(0.6);
    tapOn("ui/popup/ok_btn.png");
    wait(0.4);
    tapOn("ui/photo/close_btn.png");
    EXPECT_FALSE(isShown(photoFrame));

    // The photo has no buttons, so they are hidden before the comparison. Sampling every 40 pixels
    // takes 29 * 16 = 464 points from a picture of 1136 by 640, with a tolerance for small
    // differences.
    autoplay::findShown(photoButton)->getParent()->setVisible(false);
    const Image screen = screenshot();
    ASSERT_EQ(photo.getSize(), screen.getSize());
    for (int row = 0; row < photo.getHeight(); row += 40)
        for (int column = 0; column < photo.getWidth(); column += 40)
            ASSERT_THAT(photo.at(column, row), isNear(screen.at(column, row)));
}

TEST_F(SharePagesTest, APhotoThatCannotBeWrittenIsReportedInPlaceOfThePanel)
{
    const FullDisk full;
    for (const auto page : {ShareBaseScene::scene, LunchBoxShareScene::scene}) {
        open(page());
        tapOn(photoButton);
        EXPECT_TRUE(autoplay::isWrittenOnStage("unable to be saved"));
        EXPECT_FALSE(isShown(photoFrame));
    }
}

TEST_F(SharePagesTest, TheGirlEatsOnceForABurstOfBitesAndCheersAfterAPause)
{
    open(LunchBoxShareScene::scene());
    tapOn(closedBox);
    wait(1.6);
    tapOn(fries);
    wait(1);
    // This bite comes 1 second after the first. At 2 seconds she already breathes, so the second
    // bite did not start the eating over; the next part shows that one bite lasts beyond 1.5
    // seconds.
    tapOn(fries);
    EXPECT_EQ(girlsMovement(), "eat");
    wait(1);
    EXPECT_EQ(girlsMovement(), "breath");

    tapOn(fries);
    wait(1.5);
    EXPECT_EQ(girlsMovement(), "eat");
    wait(1.5);
    // Cheering needs a longer pause: it had not begun 1 second after the last bite, but it has 3
    // seconds after this one.
    EXPECT_THAT(girlsMovement(), testing::AnyOf("jump", "good"));
}

class WideSharePagesTest : public SharePagesTest {
protected:
    WideSharePagesTest() : SharePagesTest({2100, 640}) {}
};

TEST_F(WideSharePagesTest, TheBoxOpensOnlyOnceItSlidesInAndAnEarlyTapLeavesTheButtons)
{
    open(LunchBoxShareScene::scene(), 0.1);
    tapOn(closedBox);
    // Two seconds after opening, the box is still closed, so the tap made at 0.1 seconds was
    // dropped and not kept for later.
    wait(1.9);
    EXPECT_FALSE(isShown(openBox));

    tapOn(closedBox);
    // The second tap must neither close the box again nor disturb its opening.
    tapOn(closedBox);
    wait(1.35);
    tapOn(fries);
    wait(0.5);
    EXPECT_THAT(placeOf(openBox), isNear(design(581, 168)));
    EXPECT_FALSE(isShown(closedBox));
    EXPECT_EQ(girlsMovement(), "eat");

    tapOn(nextButton);
    wait(1.5);
    EXPECT_TRUE(showing<ChooseFoodScene>());
    EXPECT_EQ(director().scenes.getDepth(), 1);
}

} // namespace
} // namespace game
