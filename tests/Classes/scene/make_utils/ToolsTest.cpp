/*
 * Tests the kitchen tools through simulated touches, tilts and time, and judges them by pixels,
 * positions and the order of their callbacks. Most tests follow one path: a tool is dragged near
 * its target, flies there, reports its arrival, and pours on a tap or tilt. Callbacks made by the
 * fixture append to one list of reports, so a missing, doubled or misplaced call shows up in a
 * single comparison. Waits are tuned to the tools' animation times, so changing a duration in a
 * tool can move a check to the wrong side of an event.
 */
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/make_utils/nodes/tools/ButterNode.h"
#include "scene/make_utils/nodes/tools/ContentSpoonNode.h"
#include "scene/make_utils/nodes/tools/CutterGuideLine.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"
#include "scene/make_utils/nodes/tools/MixSpoonNode.h"
#include "scene/make_utils/nodes/tools/SaltNode.h"
#include "scene/make_utils/nodes/tools/ShapeButton.h"
#include "tests/support/StageTest.h"

#include <random>

namespace game {
namespace {

constexpr Vec2 home{800, 200}, target{300, 400};
constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

struct ToolsTest : StageTest {
    Callback<> note(const std::string& what)
    {
        // The callback holds the fixture by pointer and the text by copy, so it may outlive the
        // call to note but not the test.
        return [this, what] { reports.push_back(what); };
    }

    /// Returns in the frame of the arrival.
    void deliver(const Node* tool)
    {
        // The drop is 200 beside the target on purpose: the tool has to cover the rest by itself.
        // A drop 300 away, as in the carrying test, sends it home instead.
        drag(tool->getPosition(), target + Vec2(200, 0));
        wait(0.3 - 1.0 / 60);
    }

    LiquidNode* addCup(Vec2 place = home)
    {
        // Red juice against a blue cup and bowl lets pixel checks tell content from container.
        auto* cup = stage()->add<LiquidNode>(place, 0, picture, "", picture, makePicture("juice.png", {100, 100}, red));
        cup->onArrive = note("arrived");
        cup->setPourWorldPoint(target, note("poured"));
        return cup;
    }

    std::string picture = makePicture("tool.png", {100, 100}, blue);
    std::vector<std::string> reports;
};

TEST_F(ToolsTest, ABowlKeepsItsContentsHiddenUntilShownAndBehindItsRim)
{
    auto* bowl = stage()->add<BowlNode>(target, 0, picture, makePicture("rim.png", {10, 10}, green));
    // The egg spans -10 to 30 around the target horizontally and the rim only -5 to 5. A point at
    // 25 therefore sees the egg alone, while the centre has both and must show the rim, even
    // though the egg is added with 99.
    bowl->addContent(makePicture("egg.png", {40, 40}, red), "egg", 99, {10, 0});
    EXPECT_EQ(pixelAt(target + Vec2(25, 0)), blue);
    // An unknown name must neither fail nor call back, which the empty list at 1.4 s and the final
    // list confirm.
    bowl->setContentVisible("nothing", note("nothing"), true, false);
    bowl->setContentVisible("egg", note("shown"), true, true);
    wait(1.4);
    EXPECT_THAT(reports, IsEmpty());
    wait(0.1);
    EXPECT_EQ(pixelAt(target + Vec2(25, 0)), red);
    EXPECT_EQ(pixelAt(target), green);
    bowl->setContentVisible("egg", note("hidden"), false, true);
    wait(0.3);
    EXPECT_THAT(reports, ElementsAre("shown", "hidden"));
}

TEST_F(ToolsTest, ASauceRisesInsideTheBowlsMask)
{
    auto* bowl = stage()->add<BowlNode>(target, 0, picture);
    // These two calls come before the mask exists and must pass without harm. The real order is
    // initMaskNode, then addContentToMask, then showContentInMask.
    bowl->addContentToMask(picture, "too early", 1, {0, 0});
    bowl->showContentInMask("too early");
    bowl->updateBowlConfig(picture, picture, picture);
    bowl->initMaskNode(makePicture("inside.png", {60, 60}));
    bowl->addContentToMask(makePicture("sauce.png", {100, 60}, red), "sauce", 1, {0, 0});
    bowl->showContentInMask("sauce");
    // At this moment the sauce has risen about halfway, so its upper edge is between 5 below and 5
    // above the centre. The mask reaches 30 down from the centre, so the point 40 below must still
    // show the bowl.
    wait(0.65);
    EXPECT_EQ(pixelAt(target + Vec2(0, 5)), blue);
    EXPECT_EQ(pixelAt(target + Vec2(0, -5)), red);
    EXPECT_EQ(pixelAt(target + Vec2(0, -40)), blue);
}

TEST_F(ToolsTest, ABowlPoursOnceForATapAndATilt)
{
    auto* bowl = stage()->add<BowlNode>(home, 0, picture);
    // The bowl does not tip by itself here: the callback has to start the pour, and a second
    // trigger would start it again and report twice.
    bowl->setPourWorldPoint(target, [&] { bowl->beginPour(40, note("poured")); });
    deliver(bowl);
    tap(target);
    // Switched on by hand so that the tilt can reach the bowl even after the first tap.
    events().setAccelerometerEnabled(true);
    tilt(1);
    tap(target);
    wait(2);
    EXPECT_THAT(reports, ElementsAre("poured"));
    EXPECT_THAT(bowl->getRotation(), DoubleNear(40, 1e-6));
}

TEST_F(ToolsTest, ALiquidIsCarriedTiltedPouredOnceAndSentHome)
{
    LiquidNode* cup = addCup();
    down(home);
    // The cup is let go 300 from the target, too far to be accepted, so it must shrink and return
    // home without any report.
    move(target + Vec2(300, 0), 0.4);
    EXPECT_EQ(cup->getScale(), 1.2);
    up();
    wait(0.4);
    EXPECT_THAT(cup->getPosition(), isNear(home));
    deliver(cup);
    // Small tilts turn the cup at 90 degrees per unit: -0.25 gives -22.5. At -0.6 the pour takes
    // over and ends at -75, and the tap that follows must not start a second one.
    tilt(-0.25);
    EXPECT_EQ(cup->getRotation(), -22.5);
    tilt(-0.6);
    tap(target);
    wait(0.5);
    EXPECT_THAT(reports, ElementsAre("arrived", "poured"));
    EXPECT_THAT(cup->getRotation(), DoubleNear(-75, 1e-6));
    EXPECT_FALSE(events().isAccelerometerEnabled());
    cup->backToOriginal(note("home"));
    wait(1.5);
    EXPECT_THAT(cup->getInLiquid()->getPosition(), isNear(Vec2(0, -60)));
    EXPECT_THAT(cup->getPosition(), isNear(home));
    EXPECT_THAT(reports, ElementsAre("arrived", "poured", "home"));
}

TEST_F(ToolsTest, ALiquidIsToldOfTheTouchBeforeItGrows)
{
    LiquidNode* cup = addCup();
    cup->run(forever(rotateBy(1, 10))); // an idle wobble that the scene ends when the cup is picked up
    // The handler stops all the cup's actions, including a growth that had already begun. The cup
    // can reach 1.2 only if it calls the handler first and starts growing afterwards.
    cup->onTouchBegin = [cup] { cup->stopAllActions(); };
    down(home);
    wait(0.4);
    EXPECT_EQ(cup->getScale(), 1.2);
}

TEST_F(ToolsTest, TheAccelerometerStaysOnForAsLongAsAnyToolWaitsToPour)
{
    deliver(addCup());
    deliver(addCup());
    // One tap pours only one of the two waiting cups, so the accelerometer must stay on for the
    // other. Replacing the scene destroys that one too, and its claim has to go with it.
    tap(target);
    EXPECT_TRUE(events().isAccelerometerEnabled());
    showScene(create<Scene>());
    frame();
    EXPECT_FALSE(events().isAccelerometerEnabled());
}

TEST_F(ToolsTest, ALiquidRetiredOnArrivalIgnoresTapsAndTilts)
{
    LiquidNode* egg = addCup();
    egg->onArrive = [&] {
        egg->retire();
        // Started after retire, this delayed action must still run: retiring ends the response to
        // input, not the node's actions.
        egg->run(after(0.7, note("cracked")));
    };
    deliver(egg);
    tap(target);
    tilt(-1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre("cracked"));
}

TEST_F(ToolsTest, WildFingersNeverLeaveALiquidStuck)
{
    // The fixed seed repeats the same deeds on each run, so a failure can be reproduced from the
    // child number that the assertions print.
    std::mt19937 random(3);
    for (int child = 0; child < 60; ++child) {
        reports.clear();
        LiquidNode* cup = addCup();
        // The sequences grow from 5 deeds for the first child to 64 for the last, mixing two
        // fingers that can press, move, tap, lift or be cancelled in any order.
        for (int deed = 0; deed < 5 + child; ++deed) {
            const int finger = static_cast<int>(random() % 2);
            const std::function<void()> deeds[] = {[&] { down(cup->getPosition(), finger); },
                                                   [&] {
                                                       move({random() % 960, random() % 640}, 0.1, finger);
                                                   },
                                                   [&] { tap(cup->getPosition(), finger); }, [&] { up(finger); },
                                                   [&] { cancel(finger); }};
            deeds[random() % std::size(deeds)]();
        }
        // Both fingers are released, whatever state the deeds left them in, and the cup gets a
        // second to settle at its normal size.
        up(0);
        cancel(1);
        wait(1);
        ASSERT_THAT(cup->getScale(), DoubleNear(1, 1e-6)) << child;
        // The deeds may have delivered the cup already, or even poured it. Only an undelivered one
        // is carried over; in each case the list must end as one arrival and one pour.
        if (reports.empty())
            deliver(cup);
        tap(target);
        wait(1);
        ASSERT_THAT(cup->getPosition(), isNear(target)) << child;
        ASSERT_THAT(reports, ElementsAre("arrived", "poured")) << child;
        cup->removeFromParent();
    }
}

TEST_F(ToolsTest, ASpoonTipsOutItsContentAndCanBeSentAgain)
{
    auto* spoon = stage()->add<ContentSpoonNode>(home, 0, picture, picture);
    spoon->onBackHome = note("home");
    spoon->startDragToWorldPositonPour({0, 0}, "", note("replaced"));
    // The second request replaces the first, whose callback must not be heard.
    spoon->startDragToWorldPositonPour(target, "particle/flour.plist", note("poured"));
    // With moving disabled the same drag must leave the spoon exactly at home and keep the request
    // for later.
    spoon->setEnableMove(false);
    deliver(spoon);
    EXPECT_EQ(spoon->getPosition(), home);
    spoon->setEnableMove(true);
    deliver(spoon);
    wait(1.2);
    EXPECT_THAT(spoon->getRotation(), DoubleNear(-30, 1e-6));
    // The third child is the particle effect, which must be gone again by the time the spoon is
    // home.
    EXPECT_THAT(spoon->getChildren(), testing::SizeIs(3));
    EXPECT_THAT(reports, IsEmpty());
    wait(0.7);
    EXPECT_THAT(reports, ElementsAre("poured", "home"));
    EXPECT_THAT(spoon->getChildren(), testing::SizeIs(2)) << "the particles are gone";
    EXPECT_THAT(spoon->getPosition(), isNear(home));

    // An emptied spoon must accept a new request after a finished one. It reports within 0.3 s of
    // arriving, whereas the full spoon was still silent after 1.2 s.
    spoon->setContent("");
    spoon->startDragToWorldPositonPour(target, "", note("empty"));
    deliver(spoon);
    wait(0.3);
    EXPECT_EQ(reports.back(), "empty");
}

TEST_F(ToolsTest, AShakerTipsOverAndComesHomeUpright)
{
    auto* salt = stage()->add<SaltNode>(home, 0, picture);
    salt->setPourWorldPoint(target, note("tipped"), note("home"));
    deliver(salt);
    wait(0.5);
    EXPECT_THAT(reports, ElementsAre("tipped"));
    // The shaker tips with its centre 50 below the target point, then reports home only once it is
    // back and upright.
    EXPECT_THAT(salt->getPosition(), isNear(target - Vec2(0, 50)));
    EXPECT_THAT(salt->getRotation(), DoubleNear(-120, 1e-6));
    wait(1.7);
    EXPECT_THAT(reports, ElementsAre("tipped", "home"));
    EXPECT_THAT(salt->getPosition(), isNear(home));
    EXPECT_THAT(salt->getRotation(), DoubleNear(0, 1e-6));
}

TEST_F(ToolsTest, ButterIsUsedUpInFiveTapsHoweverFastTheyCome)
{
    ButterNode* butter = ButterNode::createPicChange("res/Sandwich/2/butter/butter%d.png", {0, 4});
    butter->setPosition(home);
    stage()->addChild(butter);
    const Node* block = butter->getChildren().front();
    butter->arriveCallback = note("arrived");
    // The folder prefix is 22 characters long, so only the file name is reported. The first name
    // is butter1, not butter0, because the picture changes before the callback runs.
    butter->setPourWorldPoint(target,
                              [&] { note(block->isVisible() ? block->getPicturePath().substr(22) : "gone")(); });
    deliver(butter);
    drag(target, target + Vec2(20, 0));
    // Eight taps without any wait between them: the fifth uses up the butter and the last three
    // must change nothing.
    for (int taps = 0; taps < 8; ++taps)
        tap(target);
    EXPECT_THAT(reports, ElementsAre("arrived", "butter1.png", "butter2.png", "butter3.png", "butter4.png", "gone"));
}

TEST_F(ToolsTest, StirringShowsEachPictureInItsShareOfTheWay)
{
    auto* content = stage()->add<Sprite>(target, 0, picture);
    auto* spoon = stage()->add<MixSpoonNode>(target, 1, picture);
    std::map<std::string, double> shownUntil;
    // Each call overwrites the entry of the picture then shown, so the map ends with the highest
    // progress at which each one was seen. Four pictures share the way equally, giving 25, 50, 75
    // and 100.
    spoon->onMixProgress = [&](double percent) { shownUntil[content->getPicturePath()] = percent; };
    spoon->onMixTouchEnded = note("lifted");
    spoon->startMix({100, 200, 400, 400}, content, "res/Sandwich/2/butter/mixture%d.png", 1, 4, false);
    down(target);
    circle(target, 100, 2);
    // A cancelled touch must count as lifted, and the stirring done so far must not prevent the
    // next touch from finishing.
    cancel();
    EXPECT_THAT(reports, ElementsAre("lifted"));
    down(spoon->getPosition());
    circle(target, 100, 8);
    up();
    EXPECT_THAT(reports, ElementsAre("lifted", "lifted"));
    for (int number = 1; number <= 4; ++number)
        EXPECT_THAT(shownUntil[formatted("res/Sandwich/2/butter/mixture%d.png", number)], DoubleNear(25 * number, 0.6));
}

TEST_F(ToolsTest, AShapeButtonTakesOnlyTouchesOnItsPaint)
{
    Image shape(2, 2);
    // Alpha 50 must let a touch through and 51 must take it, which pins the threshold between
    // them.
    shape.at(0, 0).a = 50;
    shape.at(1, 1).a = 51;
    auto* button = stage()->add<ShapeButton>({100, 100}, 0, makePicture("shape.png", shape));
    // The 2 by 2 picture now covers 50 to 150 both ways, one pixel per 50 by 50 square. Image rows
    // run downwards, so (75, 125) hits pixel (0, 0) and (125, 75) hits pixel (1, 1).
    button->setScale(50);
    button->setClickCall([&](ShapeButton*) { reports.emplace_back("click"); });
    // Returning false notes the touch without claiming it. This listener hears only what the
    // button declined.
    stage()->listen<TouchListener>()->onBegan = [&](const Touch&) { return reports.emplace_back("behind"), false; };
    tap({75, 125});
    tap({125, 125});
    tap({150, 50}); // the very corner
    // Once taken, a touch still clicks when it ends on a transparent part of the box, but not when
    // it ends outside at x = 200.
    drag({125, 75}, {75, 75});
    drag({125, 75}, {200, 75});
    EXPECT_THAT(reports, ElementsAre("behind", "behind", "click", "click"));
}

TEST_F(ToolsTest, TheGuidesTipRidesDownOnTheEndOfItsLine)
{
    auto* guide = stage()->add<CutterGuideLine>(target, 0);
    // The line must be the guide's first child and the tip its last; otherwise the cast or the
    // measurement picks the wrong node.
    const auto* line = dynamic_cast<ProgressBar*>(guide->getChildren().front().get());
    const Node* tip = guide->getChildren().back();
    guide->start();
    wait(2.25);
    guide->stop();
    // The extra wait shows that stop really freezes the line. It has run for 2.25 s and stands at
    // 75 percent, so its lower end is a quarter of its height above the bottom.
    wait(0.4);
    EXPECT_THAT(line->getPercentage(), DoubleNear(75, 1e-3));
    EXPECT_THAT(tip->getBoundingBox().bottom(), DoubleNear(line->getContentSize().height / 4, 1e-3));
}

} // namespace
} // namespace game
