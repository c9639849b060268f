/*
 * Plays the Java side to a promotional button and watches it on the stage. A test sets replies
 * with answer, raises the download event with fire, and lets the animations run with wait. The
 * replies must be in place before the event. Clicks are counted in the fixture, so a test can also
 * prove that a touch did not count.
 */
#include "depends/component/platform/android/ZBQMoreGameButton.h"
#include "tests/support/ScriptedJavaTest.h"

namespace game {
namespace {

constexpr const char* chime = "moregames/magic_zing_short.mp3";

class MoreGameButtonTest : public ScriptedJavaTest {
protected:
    MoreGameButtonTest() { answer("system.densityScale", "1"); }

    ZBQMoreGameButton* makeButton(bool small)
    {
        auto* button = create<ZBQMoreGameButton>(small);
        button->setClickCall([this](ZBQMoreGameButton*) { ++clicks; });
        return button;
    }

    void deliverPictures()
    {
        answer("games.getButtonImagePath", makePicture("big.png", {206, 284}));
        answer("games.getSmallButtonImagePath", makePicture("small.png", {45, 24}));
        answer("games.getFirstAppIconPath", makePicture("first.png", {80, 80}));
        fire("moregame.MoreGamesJni", "nativeMoreGamesIconDownloaded");
        wait(0.1);
    }

    int clicks = 0;
};

TEST_F(MoreGameButtonTest, TheBigOneWaitsForItsPicturesThenShowsTheIconsInTurn)
{
    auto* button = makeButton(false);
    button->showButton(stage(), true);
    // 51.5 and 71 are half of the 103 by 142 that the button measures later, so it is placed
    // before its pictures arrive.
    EXPECT_THAT(button->getPosition(), isNear(Vec2(960 - 18 - 51.5, 92 + 71)));
    // A tap on the hidden button must not count, which the last check on clicks confirms.
    tap(button->getPosition());
    EXPECT_FALSE(button->isVisible());

    deliverPictures();
    EXPECT_TRUE(button->isVisible());
    EXPECT_THAT(button->getBoundingBox().size, isNear(Size(103, 142)));
    const Node* icon = button->getChildren().at(0);
    wait(1);
    // Measured inside the button, before its picture is halved: the 80 pixel icon is doubled to
    // 160 and its centre is at 23 + 80 = 103, the middle of 206.
    EXPECT_THAT(icon->getBoundingBox(), isNear(Rect(23, 96, 160, 160)));
    EXPECT_EQ(timesHeard(chime), 1);

    answer("games.getIconsPath", "first.png," + makePicture("second.png", {320, 320}));
    // first.png is already showing, so second.png is next and then the list wraps round.
    for (const char* expected : {"second.png", "first.png"}) {
        wait(7);
        EXPECT_EQ(icon->getPicturePath(), expected);
        EXPECT_THAT(icon->getBoundingBox().size, isNear(Size(160, 160)));
        EXPECT_EQ(icon->getOpacity(), 255);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(MoreGameButtonTest, TheSmallOneSpinsInAndClicksOnlyWhenReleasedInside)
{
    auto* button = makeButton(true);
    button->setPosition({200, 200});
    stage()->addChild(button);
    deliverPictures();
    wait(0.55);
    EXPECT_THAT(button->getBoundingBox().size, isNear(Size(90, 96), 2));

    down({200, 200});
    EXPECT_NE(button->getColor(), colors::white);
    cancel();
    EXPECT_EQ(button->getColor(), colors::white);
    // One drag ends outside and the other starts outside; neither is a click.
    drag({200, 200}, {500, 200});
    drag({500, 200}, {200, 200});
    EXPECT_EQ(clicks, 0);
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getColor(), colors::white);
}

TEST_F(MoreGameButtonTest, AnOldButtonThatDiesLeavesTheNewOneListening)
{
    // Nothing keeps this button, so it dies after the second one has registered. If it cleared the
    // delegate without checking whose it was, the second would miss the pictures.
    makeButton(false);
    auto* button = makeButton(false);
    button->showButton(stage(), false);
    wait(0.1);
    deliverPictures();
    EXPECT_TRUE(button->isVisible());

    button->removeFromParent();
    frame();
    EXPECT_EQ(ZBQMoreGameManager::getInstance()->delegate, nullptr);
}

TEST_F(MoreGameButtonTest, TheMarginFollowsTheDevice)
{
    answer("system.densityScale", "2");
    EXPECT_EQ(ZBQMoreGameButton::getMarginSize(false), Size(18, 20));
    answer("system.isTablet", "true");
    EXPECT_EQ(ZBQMoreGameButton::getMarginSize(true), Size(18, 200));
}

} // namespace
} // namespace game
