/*
 * Plays the making of juice from the choice of a flavour through cutting, pouring and blending to
 * the final pour. offerFlavours() starts at the beginning, while offerLiquids() jumps to the
 * second step; pourMilk() and turnKnob() then follow in that order. Progress is read from log
 * lines, sounds, the step index and pixels. placeOf() waits for its picture, which spares the
 * tests many fixed delays.
 */
#include "scene/juice/JuiceMakeScene.h"

#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/KnifeCut.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

using autoplay::findShown;

constexpr const char* water = "res/Sandwich/2/butter/cup2_0.png";
constexpr const char* milk = "res/juice/2Blend/milk.png";
constexpr const char* knob = "res/Sandwich/2/pesto/blender1_1.png";
constexpr const char* motorSound = "sound/sound1/blender.mp3";
constexpr const char* pourSound = "sound/sound1/add water.mp3";
constexpr const char* juiceDone = "============pour";

struct SceneWithAPairOfLemons : JuiceMakeScene {
    // Replaces the entry for flavour 2 with one kind of fruit, two of it, before the scene is
    // shown.
    SceneWithAPairOfLemons() { cutConfigs[2] = {{"lemon"}, {2}}; }
};

class JuiceMakeSceneTest : public StageTest {
protected:
    JuiceMakeSceneTest() { CMVisibleRect::setupVisibleRect(960, 640); }

    /// Waits for the picture.
    Vec2 placeOf(const std::string& path)
    {
        if (waitUntil([&] { return findShown(path) != nullptr; }, 10))
            return autoplay::getMiddleInWorld(*findShown(path));
        // A function that returns a value cannot use ASSERT, so this marks the failure and goes on
        // with (0, 0).
        ADD_FAILURE() << path << " is not shown";
        return {};
    }

    Vec2 placeOfFlavour(int flavour) { return placeOf(formatted("res/juice/1cut/icon_fruit/icon_%d.png", flavour)); }

    void offerFlavours(Scene* scene)
    {
        showScene(scene);
        tap(placeOf("res/choose/juice/1.png"));
        ASSERT_TRUE(waitUntil([this] { return timesLogged("step name stepChooseFruit") > 0; }));
        wait(0.6);
    }

    /// Returns where the knife stood.
    Vec2 chop()
    {
        const Vec2 knife = placeOf(kitchenKnifePicture);
        tap(knife);
        // The second tap falls into the running cut and must not count: four calls of chop() give
        // four cut sounds.
        tap(knife);
        wait(0.7);
        return knife;
    }

    /// Straight to the second step, with the fruit in the cup and both containers at rest.
    void offerLiquids(int recipe = 0)
    {
        auto* making = create<JuiceMakeScene>();
        auto* scene = create<Scene>();
        scene->addChild(making);
        offerFlavours(scene);
        // The recipe has to be in the order before showNextStep() goes on to the blender, so that
        // the juice is made from it.
        foodOrder().setJuiceFood({.recipeIndex = recipe});
        making->showNextStep();
        wait(3.2);
    }

    void pourMilk()
    {
        drag(placeOf(milk), {432, 481});
        wait(0.5);
        tap(placeOf(milk));
        wait(4);
    }

    void turnKnob(double seconds)
    {
        // The finger is still down on return, so a test can turn further with circle().
        down(placeOf(knob));
        circle({511, 182}, 40, seconds);
    }

    /// One row of pixels across the fruit.
    std::vector<Color> lookIntoCup()
    {
        Image screen = screenshot();
        // Copies 140 neighbouring pixels, from x = 440 up to but without 580. A copy is needed
        // because the picture dies with this function.
        return {&screen.at(440, 280), &screen.at(580, 280)};
    }

    bool isMotorRunning() { return sounds().isPlaying(motorSound); }
};

TEST_F(JuiceMakeSceneTest, OnlyTheFirstFlavourCounts)
{
    offerFlavours(JuiceMakeScene::scene());
    tap(placeOfFlavour(3));
    tap(placeOfFlavour(2));
    wait(1);
    EXPECT_EQ(foodOrder().getJuiceFood().recipeIndex, 3);
    EXPECT_TRUE(findShown("res/juice/1cut/orange1.png"));
    EXPECT_FALSE(findShown("res/juice/1cut/lemon1.png"));
}

TEST_F(JuiceMakeSceneTest, APairIsCutFromLeftToRightAndLeavesTogether)
{
    offerFlavours(sceneWith<SceneWithAPairOfLemons>());
    tap(placeOfFlavour(2));
    const Vec2 firstCut = chop();
    chop();
    EXPECT_EQ(timesLogged("cut over"), 1);
    // A lemon takes two cuts, so the third chop is the first on the second lemon, 360 further
    // right.
    EXPECT_NEAR(chop().x - firstCut.x, 360, 0.01);
    chop();
    wait(1.6);
    EXPECT_EQ(timesHeard("sound/sound1/cut.mp3"), 4);
    EXPECT_FALSE(findShown("res/juice/1cut/lemon1.png"));
    EXPECT_EQ(foodOrder().getStepIndex(), 1);
}

TEST_F(JuiceMakeSceneTest, FruitsThatTheTableCannotCutAreReportedAndPassedOver)
{
    // Both fruits get a single cut point here. The faults this brings must not hold up the step,
    // which still has to end after one chop.
    makeFile("config/FruitCutConfig.csv", "id,name,pieces,x1,y1\r\n1,banana,1,72,138\r\n2,pear,3,52,99\r\n");
    offerFlavours(JuiceMakeScene::scene());
    tap(placeOfFlavour(9));
    chop();
    wait(2);
    EXPECT_EQ(takeFaults().size(), 2U);
    EXPECT_EQ(foodOrder().getStepIndex(), 1);
}

TEST_F(JuiceMakeSceneTest, TheWaterStaysLevelInTheTippedGlass)
{
    offerLiquids();
    drag(placeOf(water), {432, 421});
    wait(0.5);
    tap(placeOf(water));
    wait(0.9);
    const Node* level = findShown("res/Sandwich/2/butter/cup2_water.png");
    ASSERT_TRUE(level);
    EXPECT_EQ(timesHeard(pourSound), 1);
    // Two points on the water's own axis must be equally high on the stage while the glass is
    // tipped.
    EXPECT_NEAR(level->toWorld({0, 0}).y, level->toWorld({100, 0}).y, 0.01);
}

TEST_F(JuiceMakeSceneTest, TheContainerThatSlidesAwayTakesNoTouch)
{
    offerLiquids();
    tap(placeOf(milk));
    // The milk was chosen a moment ago, so the water is still on its way out when the drag tries
    // to catch it.
    wait(0.1);
    drag(placeOf(water), {432, 421});
    wait(2);
    EXPECT_FALSE(findShown(water));
    pourMilk();
    EXPECT_EQ(timesHeard(pourSound), 1);
    EXPECT_TRUE(findShown(knob));
}

TEST_F(JuiceMakeSceneTest, OfTwoContainersGrabbedAtOnceOneIsLeftToPour)
{
    offerLiquids();
    touch(TouchPhase::Began, {{0, placeOf(milk)}, {1, placeOf(water)}});
    touch(TouchPhase::Cancelled, {{0, placeOf(milk)}, {1, placeOf(water)}});
    wait(2);
    // Between two booleans, not-equal means that exactly one container is left.
    EXPECT_NE(findShown(water) != nullptr, findShown(milk) != nullptr);
}

TEST_F(JuiceMakeSceneTest, BlendingTakesNineSecondsOfTurningAndThenFallsSilentUnderTheFinger)
{
    offerLiquids();
    pourMilk();
    tap(placeOf(knob));
    turnKnob(4);
    EXPECT_FALSE(findShown("res/juice/1cut/apple1.png")) << "a tap before the first turn froze the pieces";
    EXPECT_TRUE(isMotorRunning());
    cancel();
    const auto resting = lookIntoCup();
    wait(10);
    EXPECT_FALSE(isMotorRunning());
    EXPECT_TRUE(lookIntoCup() == resting) << "something moves in the resting blender";

    // 4 + 4.6 = 8.6 seconds stays below nine, as the 10 seconds at rest do not count; the 3
    // seconds after it go past the end.
    turnKnob(4.6);
    EXPECT_EQ(timesLogged(juiceDone), 0);
    circle({511, 182}, 40, 3);
    EXPECT_EQ(timesLogged(juiceDone), 1);
    EXPECT_FALSE(isMotorRunning());
}

TEST_F(JuiceMakeSceneTest, ATiltPoursAStreamOfTheJuicesOwnColour)
{
    constexpr int blueberry = 1;
    offerLiquids(blueberry);
    pourMilk();
    turnKnob(9.5);
    up();
    wait(2);
    drag(placeOf(Blender::cupBody), {282, 493});
    wait(0.5);
    // The condition itself tilts the device whenever it is polled. The milk made the first pouring
    // sound, so the second belongs to the juice.
    ASSERT_TRUE(waitUntil(
        [this] {
            tilt(0.8);
            return timesHeard(pourSound) == 2;
        },
        3));
    wait(0.6);
    const Color stream = pixelAt({483, 300});
    // In white or grey the two parts would be equal; here blue must lead green by more than 40.
    EXPECT_GT(stream.b, stream.g + 40);
}

} // namespace
} // namespace game
