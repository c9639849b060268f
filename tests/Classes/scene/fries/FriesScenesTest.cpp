/*
 * Plays the washing, cutting and frying of the fries with raw finger positions. begin() opens a
 * scene and waits until the step map has gone; the washing and frying fixtures also bring their
 * scene into mid game in their constructors. placesOf() sorts pictures from left to right, so
 * front() and back() name the outer ones. The lengths of the waits and circles matter, since
 * scrubbing and frying are measured in time.
 */
#include "engine/animation/ParticleSystem.h"
#include "scene/fries/FriesCutScene.h"
#include "scene/fries/FriesFryScene.h"
#include "scene/fries/FriesWashScene.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

#include <algorithm>

namespace game {
namespace {

class FriesTest : public StageTest {
protected:
    static Node* shown(const std::string& name) { return autoplay::findShown("res/frechfries/" + name + ".png"); }

    /// From left to right.
    static std::vector<Vec2> placesOf(const std::string& name)
    {
        std::vector<Vec2> places;
        for (const Node* node : autoplay::findShownPictures())
            if (node->getPicturePath() == "res/frechfries/" + name + ".png")
                places.push_back(autoplay::getMiddleInWorld(*node));
        std::ranges::sort(places, {}, &Vec2::x);
        return places;
    }

    void begin(Scene* scene, int stageNumber)
    {
        showScene(scene);
        wait(0.5);
        tap(autoplay::getMiddleInWorld(*autoplay::findShown(formatted("res/choose/chips/%d.png", stageNumber))));
        // ASSERT_TRUE needs a void function and cannot stand in a constructor. When it fails, it
        // leaves this helper, and the constructor that called it goes on.
        ASSERT_TRUE(waitUntil([] { return !autoplay::findShown("res/choose/choose_bg.png"); }));
        wait(1);
    }

    void hold(Vec2 from, Vec2 to, int finger = 0)
    {
        // The finger stays down afterwards, so the caller has to lift it.
        down(from, finger);
        move(to, 0.05, finger);
    }

    /// A drag that is over in a few frames.
    void fling(Vec2 from, Vec2 to)
    {
        hold(from, to);
        up();
    }
};

class FriesWashTest : public FriesTest {
protected:
    static constexpr const char* scrubbing = "sound/sound1/wash potatoess.mp3";

    FriesWashTest()
    {
        begin(FriesWashScene::scene(), 1);
        // Tapped twice, although the water must start once.
        tap({513, 548});
        tap({513, 548});
    }

    void pickUpBrush()
    {
        wait(3);
        for (const int x : {848, 808, 768})
            fling({x, 199}, {300, 200});
        wait(1.2);
        // The brush stays held on return; the circles that follow scrub with it.
        down({787, 356});
    }

    static bool isFoaming()
    {
        // The sink must be on screen, since the result of shown() is used without a check.
        return std::ranges::any_of(shown("1/sink")->getParent()->getChildren(),
                                   [](const Node* node) { return dynamic_cast<const ParticleSystem*>(node); });
    }
};

TEST_F(FriesWashTest, TheTapRunsOnceAndAPotatoCaughtInFlightStaysInItsSlot)
{
    ASSERT_TRUE(waitUntil([] { return placesOf("1/potato2").size() == 3; }));
    EXPECT_EQ(timesHeard("sound/sound1/add water.mp3"), 1);
    EXPECT_TRUE(sounds().getLoopingEffects().empty());

    // Seized as soon as the third potato is shown, with no pause for it to come to rest.
    fling(placesOf("1/potato2").back(), {300, 200});
    wait(1);
    EXPECT_NEAR(placesOf("1/potato2").front().x, 485, 0.01);
    fling({485, 192}, {800, 500});
    wait(1);
    EXPECT_NEAR(placesOf("1/potato2").front().x, 485, 0.01);
}

TEST_F(FriesWashTest, ScrubbingAddsUpButNotWhileTheTouchIsGone)
{
    pickUpBrush();
    circle({165, 192}, 20, 2);
    EXPECT_TRUE(isFoaming());
    cancel();
    wait(3);
    EXPECT_FALSE(isFoaming());
    EXPECT_FALSE(sounds().isPlaying(scrubbing));
    EXPECT_EQ(placesOf("1/potato2").size(), 3U);

    down(getFingerPlace());
    // The 2 seconds from before and these 1.2 make 3.2, enough for one potato. The 3 seconds
    // without a touch added nothing, as three potatoes were still left.
    circle({165, 192}, 20, 1.2);
    EXPECT_EQ(placesOf("1/potato2").size(), 2U);
}

TEST_F(FriesWashTest, BubblesAndSoundEndWhenTheBrushLeavesUnderTheFinger)
{
    pickUpBrush();
    for (const int x : {165, 325, 485})
        circle({x, 192}, 20, 3.2);
    EXPECT_TRUE(sounds().isLooping(scrubbing));
    // The finger is still down from pickUpBrush(), so foam and sound have to end without a
    // release.
    circle({440, 330}, 20, 2.5);

    EXPECT_FALSE(shown("1/brush"));
    EXPECT_FALSE(isFoaming());
    EXPECT_FALSE(sounds().isPlaying(scrubbing));
    EXPECT_EQ(placesOf("1/plate").size(), 1U);
}

using FriesCutTest = FriesTest;

TEST_F(FriesCutTest, OnlyOneOfTwoHeldPotatoesIsCutAndTheOtherGoesHome)
{
    begin(FriesCutScene::scene(), 2);
    hold({186, 144}, {600, 250}, 0);
    hold({146, 144}, {700, 250}, 1);
    up(0);
    up(1);
    wait(0.5);
    // Tried again while the first potato lies under the knife; this one has to go home to x = 146
    // once more.
    fling({146, 144}, {700, 250});

    EXPECT_EQ(placesOf("2/knife").size(), 1U);
    ASSERT_EQ(placesOf("1/potato1").size(), 2U);
    EXPECT_NEAR(placesOf("1/potato1").back().x, 146, 0.01);
}

TEST_F(FriesCutTest, HammeringOnTheKnifeMakesEightCuts)
{
    begin(FriesCutScene::scene(), 2);
    fling({186, 144}, {600, 250});
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto knives = placesOf("2/knife");
        // front() of an empty list is undefined, so the tap goes to a fixed spot while no knife is
        // shown.
        tap(knives.empty() ? Vec2(500, 300) : knives.front());
    }
    EXPECT_EQ(timesHeard("sound/sound1/cut.mp3"), 8);
    EXPECT_EQ(placesOf("2/cut_2/potato4").size(), 1U);
    EXPECT_TRUE(sounds().getLoopingEffects().empty());
}

class FriesFryTest : public FriesTest {
protected:
    static constexpr Vec2 pan{300, 380};
    static constexpr Vec2 plate{735, 143};
    static constexpr Vec2 cloth{751, 381};

    FriesFryTest()
    {
        begin(FriesFryScene::scene(), 3);
        tap(placesOf("3/btn_off").at(0));
        wait(5); // an empty pan does not count the time
        fling(plate, pan);
    }

    static Vec2 colander() { return placesOf("3/colander").at(0); }
};

TEST_F(FriesFryTest, OnlyAGoldenBatchCanBeScoopedAndABurntOneStartsAgain)
{
    // The first try comes too late and finds potato3, the second too early and finds potato1: the
    // batch began anew without another plate. Both times the colander returns empty to its cloth.
    for (const auto& [seconds, picture] : {std::pair(8.2, "3/potato3"), std::pair(4.5, "3/potato1")}) {
        wait(seconds);
        fling(cloth, pan);
        wait(1);
        EXPECT_TRUE(shown(picture));
        EXPECT_FALSE(shown("3/colanderpotato"));
        EXPECT_NEAR(colander().distanceTo(cloth), 0, 0.01);
    }
    EXPECT_FALSE(shown("2/smoke"));

    wait(5.6);
    fling(cloth, pan); // at the last moment
    // Long enough to show that a scooped batch does not go on to burn.
    wait(5);
    EXPECT_TRUE(shown("3/colanderpotato"));
    EXPECT_FALSE(shown("2/smoke"));
}

TEST_F(FriesFryTest, ReleasingTheColanderAgainDoesNotCountABatchTwice)
{
    wait(5);
    for (const Vec2 target : {pan, plate}) {
        // Five releases over one target must move a single batch. colander() is asked anew for
        // each, as the colander may have moved.
        for (int release = 0; release < 5; ++release)
            fling(colander(), target);
        wait(1.5);
    }
    wait(2);

    EXPECT_TRUE(shown("3/colander_potato"));
    EXPECT_FALSE(shown("3/colanderpotato"));
    EXPECT_NEAR(colander().distanceTo(cloth), 0, 0.01);
    fling(placesOf("3/colander_potato").at(0), pan);
    wait(5);
    fling(cloth, pan);
    wait(2);
    EXPECT_TRUE(shown("3/friedpotatoes0"));
}

} // namespace
} // namespace game
