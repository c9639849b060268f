/*
 * Plays the butter, mayo and pesto steps of the sandwich scene with touches, tilts and waits, and
 * judges them by shown pictures, looping sounds and logged step names. Each test starts with
 * choose(), which walks through the pages before the sauce. The filling helpers are built on
 * use(), while circleWith() leaves its finger pressed, so its caller has to end the touch. The
 * parameterised fixture alternates random handling with proper help until the sauce is finished.
 */
#include "depends/layout/CMVisibleRect.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

#include <random>

namespace game {
namespace {

// The values are the numbers in the icons' file names, so choose(kMayo) taps icon/2.png.
enum Sauce { kButter = 0, kMayo = 2, kPesto = 3 };

constexpr Vec2 stoveButton{280, 81}, knobAxis{511, 182};
constexpr const char* fireSound = "sound/sound1/fire.mp3";
constexpr const char* stirSound = "sound/sound1/stir the batter.mp3";
constexpr const char* blenderSound = "sound/sound1/blender.mp3";
constexpr const char* mixVoice = "sound/voice over1/food_sandwich/mix the ingredients,be careful not to spill.mp3";

/// Pictures are named from the sauces' folder, without their ending.
struct SauceFlowsTest : StageTest {
    static Node* shown(const std::string& name) { return autoplay::findShown("res/Sandwich/2/" + name + ".png"); }

    void tapWhenShown(const std::string& path)
    {
        ASSERT_TRUE(waitUntil([&] { return autoplay::findShown(path) != nullptr; })) << path;
        wait(3);
        tap(autoplay::getMiddleInWorld(*autoplay::findShown(path)));
    }

    void choose(Sauce sauce)
    {
        CMVisibleRect::setupVisibleRect(960, 640);
        showScene(SandwichMakeScene::scene());
        tapWhenShown("res/choose/sandwich/1.png");
        ASSERT_TRUE(waitUntil([this] { return timesLogged("step name stepChooseBread") > 0; }));
        wait(3);
        tapWhenShown("res/Sandwich/bread/choose/whole_wheat_bread.png");
        tapWhenShown(formatted("res/Sandwich/2/icon/%d.png", sauce));
        wait(1);
    }

    /// Carries the tool there, if it is on stage, and taps it until it is used up.
    void use(const std::string& name, Vec2 target)
    {
        if (const Node* tool = shown(name))
            drag(autoplay::getMiddleInWorld(*tool), target);
        // The taps follow even if the tool was not on stage. With the closing wait, a call lasts
        // at least 5 * 0.4 + 2 = 4 seconds.
        for (int count = 0; count < 5; ++count) {
            wait(0.4);
            tap(target);
        }
        wait(2);
    }

    void fillPan()
    {
        use("butter/cup2_0", {346, 576});
        use("butter/spoon0", {286, 526});
        use("butter/butter0", {286, 476});
    }

    void pourMayoBottles()
    {
        for (const char* bottle : {"mayo/vinegar_bottle1", "mayo/mustard", "mayo/vegetable_oil1"})
            use(bottle, {521, 404});
    }

    // The second bowl1 in the list makes use() look the picture up anew and carry it once more; if
    // none is shown by then, only the taps are repeated.
    void fillBlender()
    {
        for (const char* tool : {"garlic_plate", "pepper", "salt", "olive_oil1", "bowl1", "bowl1"})
            use(std::string("pesto/") + tool, {335, 457});
    }

    /// Keeps the finger down.
    void circleWith(const std::string& name, Vec2 centre, double seconds)
    {
        if (const Node* tool = shown(name)) {
            down(autoplay::getMiddleInWorld(*tool));
            circle(centre, 60, seconds);
        }
    }

    // Counts the log line of the step that follows the sauce: 0 means still at work, 1 finished,
    // and 2 would mean finished twice.
    int timesFinished() const { return timesLogged("step name stepScribbleBread"); }
};

// A stove that simply toggled would be off after the second tap, so the fire must still be looping
// there. Once the butter is stirred, the same button must no longer light it.
TEST_F(SauceFlowsTest, TheStoveStaysOnUntilTheButterIsStirredAndOffAfterwards)
{
    choose(kButter);
    tap(stoveButton);
    tap(stoveButton);
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(fireSound));
    fillPan();
    tap(stoveButton);
    EXPECT_TRUE(shown("butter/fire1") || shown("butter/fire2") || shown("butter/fire3"));
    EXPECT_EQ(timesHeard(mixVoice), 1);

    circleWith("butter/spoon", {380, 420}, 1);
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(stirSound));
    cancel();
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
    circleWith("butter/spoon", {380, 420}, 20);
    up();
    tap(stoveButton);
    tap(stoveButton);
    EXPECT_FALSE(shown("butter/fire1") || shown("butter/fire2") || shown("butter/fire3"));
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
}

TEST_F(SauceFlowsTest, AFullPanWaitsForTheStoveWithAHint)
{
    choose(kButter);
    fillPan();
    EXPECT_EQ(timesHeard(mixVoice), 0);
    EXPECT_TRUE(autoplay::findShown("ui/tips/finger.png"));
    tap(stoveButton);
    EXPECT_EQ(timesHeard(mixVoice), 1);
    EXPECT_FALSE(autoplay::findShown("ui/tips/finger.png"));
}

TEST_F(SauceFlowsTest, EggsAreCountedThoughTappedOrTiltedWhileTheyCrack)
{
    choose(kMayo);
    use("mayo/egg1_shell", {291, 384});
    EXPECT_TRUE(autoplay::findShown("res/frechfries/1/plate.png"));
    tilt(-1);
    // The second egg is dragged by its place, while the device is still tilted. The plate picture
    // disappears only after this egg, which shows that both were counted.
    drag({770, 177}, {231, 384});
    wait(3);
    tilt(0);
    EXPECT_FALSE(autoplay::findShown("res/frechfries/1/plate.png"));
    EXPECT_EQ(timesHeard(mixVoice), 0);
    pourMayoBottles();
    EXPECT_EQ(timesHeard(mixVoice), 1);
}

TEST_F(SauceFlowsTest, TheBlenderRunsOnlyWhileTurnedAndStaysSilentAsItLeaves)
{
    choose(kPesto);
    fillBlender();
    circleWith("pesto/blender1_1", knobAxis, 5);
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(blenderSound));
    up();
    wait(10);
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
    EXPECT_TRUE(shown("pesto/mix4"));

    sounds().clearHistory();
    // Together with the first 5 seconds this turn completes the mixing. The finger is still down
    // afterwards, so the blender has to fall silent without a release; the cleared history lets
    // its sound be counted from one again.
    circleWith("pesto/blender1_1", knobAxis, 3.8);
    EXPECT_EQ(timesFinished(), 1);
    EXPECT_EQ(timesHeard(blenderSound), 1);
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
}

struct ToddlersSauceTest : SauceFlowsTest, testing::WithParamInterface<Sauce> {
    /// Two fingers and a wobbling device, clear of the buttons in the top left corner.
    void fumble()
    {
        for (int count = 0; count < 60 && timesFinished() == 0; ++count) {
            const int finger = pick(2);
            const Vec2 place{150 + pick(750), 50 + pick(540)};
            // Numbers 4 to 6 share the default, so three moves in seven press a finger and leave
            // it down, to be met by later taps, drags and cancels.
            switch (pick(7)) {
            case 0:
                tilt(pick(3) - 1);
                break;
            case 1:
                cancel(finger);
                break;
            case 2:
                tap(place, finger);
                break;
            case 3:
                carryAndDrop(place, finger);
                break;
            default:
                down(place, finger);
                move({250 + pick(300), 380 + pick(150)}, 0.1, finger);
            }
        }
        // Either finger may still be pressed and the device tilted, which would disturb the help
        // that follows.
        up(0);
        up(1);
        tilt(0);
        wait(3);
    }

    /// One of the things that the sauce needs, whether or not it is due.
    void help(int round)
    {
        if (GetParam() == kPesto) {
            round % 2 == 0 ? fillBlender() : circleWith("pesto/blender1_1", knobAxis, 4);
        } else if (round % 2 == 1) {
            circleWith("butter/spoon", {370, 360}, 5);
        } else if (GetParam() == kMayo) {
            use("mayo/egg1_shell", {291, 384});
            use("mayo/egg2_shell", {231, 384});
            pourMayoBottles();
        } else {
            fillPan();
            tap(stoveButton);
            if (shown("butter/spoon_mixture"))
                use("butter/spoon", {716, 386});
        }
        up();
    }

    int pick(int count) { return static_cast<int>(chance() % count); }

    // The fixed seed repeats the same fumbling on every run, so a failure can be reproduced. Each
    // sauce gets a new fixture and thus starts the sequence afresh.
    std::minstd_rand chance{7};
};

TEST_P(ToddlersSauceTest, EndsOnceAndInSilenceHoweverTheToolsAreHandled)
{
    choose(GetParam());
    for (int round = 0; round < 30 && timesFinished() == 0; ++round) {
        fumble();
        if (timesFinished() == 0)
            help(round);
    }
    wait(3);
    // A count of 0 means that 30 rounds of help did not get the sauce done. The wait before gives
    // a late second finish or a leftover sound time to appear.
    EXPECT_EQ(timesFinished(), 1);
    EXPECT_EQ(timesLogged("step name stepCutVegetable"), 0);
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sauces, ToddlersSauceTest, testing::Values(kButter, kMayo, kPesto));

} // namespace
} // namespace game
