/*
 * Plays the whole game from its entry hook on a simulated device. The tests find buttons by the
 * pictures on show, tap their middles, let time pass, and then judge by what is shown, heard,
 * logged or left on the scene stack. The fixture returns from its constructor once the home screen
 * has come up, so the sounds and log lines of the start are already in the counts.
 */
#include "EntryHook.h"
#include "depends/adsloading/AdsLoadingScene.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/storage/Settings.h"
#include "scene/Navigation.h"
#include "scene/juice/JuiceMakeScene.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

using autoplay::findShown;

const std::string playButton = "ui/home/play_btn.png";
const std::string homeButton = "ui/tap/home_btn.png";
const std::string loadingPicture = "plumo/loading_1136x768.jpg";
const std::string homeVoice = "sound/voice over1/start page.mp3";

/// The whole game, at its home screen.
class GameAppTest : public StageTest {
protected:
    GameAppTest() : StageTest({1136, 640}, [] { mealcraftMain(nullptr); })
    {
        // The play button may be there while the loading picture is still shown, so both
        // conditions are needed before a test may tap.
        EXPECT_TRUE(waitUntil([] { return findShown(playButton) && !findShown(loadingPicture); }));
    }

    static Vec2 placeOf(const std::string& picture)
    {
        const Node* node = findShown(picture);
        // A failed expectation does not end the function, so a missing picture still needs a
        // fallback place instead of a null dereference.
        EXPECT_TRUE(node) << picture;
        return node ? autoplay::getMiddleInWorld(*node) : Vec2();
    }

    void openFoodChoice()
    {
        tap(placeOf(playButton));
        wait(4);
    }
};

TEST_F(GameAppTest, ThePageTurnSurvivesDoubleTapsKeysAndTheBackground)
{
    // Looked up once, because the button may no longer be found when the second tap comes.
    const Vec2 play = placeOf(playButton);
    tap(play);
    tap(play);
    // Pressed during the page turn, the back key must not bring up a question. The same key
    // pressed after the wait does.
    back();
    background();
    foreground();
    wait(8);

    EXPECT_EQ(timesHeard("sound/sound1/button_general.mp3"), 1);
    EXPECT_EQ(timesHeard("sound/voice over1/choose page.mp3"), 1);
    EXPECT_FALSE(findShown(loadingPicture) || findShown("ui/popup/tips_bg.png"));
    back();
    EXPECT_TRUE(autoplay::isWrittenOnStage("main menu"));
}

TEST_F(GameAppTest, HomePressedAgainAndAgainLeadsHomeOnceWithoutASecondAdvertisement)
{
    openFoodChoice();
    const Vec2 home = placeOf(homeButton);
    for (int press = 0; press < 8; ++press)
        tap(home);
    back();
    EXPECT_FALSE(autoplay::isWrittenOnStage("main menu"));
    background();
    foreground();
    wait(12);

    // Once for the start of the game and once for the return. The music counts one because going
    // home does not start it again.
    EXPECT_EQ(timesHeard(homeVoice), 2);
    EXPECT_EQ(timesHeard("sound/sound1/bgmusic.mp3"), 1);
    EXPECT_EQ(timesLogged("android add loading"), 1);
    EXPECT_TRUE(findShown(playButton));
}

TEST_F(GameAppTest, GoingRoundLeavesNothingBehind)
{
    const auto goRound = [this] {
        openFoodChoice();
        // An extra scene on top of the food choice makes `returnHome` clear away more than one
        // page, which the depth of 1 confirms at the end.
        director().scenes.push(create<Scene>());
        frame();
        returnHome(0);
        wait(10);
        return Object::getLiveCount();
    };
    // The baseline is taken after a full round, so objects that the first visit creates and keeps
    // do not count as left behind.
    const int afterOneRound = goRound();
    EXPECT_EQ(goRound(), afterOneRound);
    EXPECT_EQ(director().scenes.getDepth(), 1);
}

TEST_F(GameAppTest, APreparedSceneGoesWithItsCallback)
{
    const auto prepare = [] {
        // The local reference ends with the lambda, which leaves the callback as the owner of the
        // scene. The weak reference therefore shows whether the callback still exists.
        const Ref<Scene> scene = create<Scene>();
        showAdLoading(topmost, [scene] { director().scenes.replace(scene); });
        return Weak<Scene>(scene);
    };
    const Weak<Scene> replaced = prepare();
    const Weak<Scene> dropped = prepare();
    frames(3);
    // The second request has taken the place of the first, whose callback and scene are gone,
    // while the second is still pending.
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(dropped);

    // Showing another scene directly discards the pending callback, and its scene with it.
    showScene(create<Scene>());
    frame();
    EXPECT_FALSE(dropped);
}

TEST_F(GameAppTest, ConfirmingTheHomeScreensQuestionEndsTheGame)
{
    back();
    wait(0.6);
    tap(placeOf("ui/popup/ok_btn.png"));
    // The end follows the tap with a delay of at most 0.4 seconds, so the game is still running
    // here.
    EXPECT_FALSE(director().hasEnded());
    wait(0.4);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(GameAppTest, ThePrivacyButtonOpensThePackagesPageUnlessAnAddressIsSet)
{
    const Vec2 privacy = placeOf("ui/home/privacy.png");
    tap(privacy);
    // The setting is looked up at the tap, so the same button leads to the packaged page first and
    // to this address afterwards.
    settings().setText("privacyPolicyUrl", "https://example.org/privacy");
    tap(privacy);
    EXPECT_THAT(device.getOpenedLinks(),
                ElementsAre(testing::MatchesRegex("file:///.*/privacy\\.html"), "https://example.org/privacy"));
}

TEST_F(GameAppTest, OfTwoFoodsChosenAtOnceTheLaterOneStartsAndCanBeMade)
{
    openFoodChoice();
    // Calling `onClick` directly makes both choices without running a frame between them. The
    // juice comes last and must win, with no sandwich scene left beneath it.
    for (const char* food : {"ui/choose/sandwich.png", "ui/choose/juice.png"})
        dynamic_cast<const Button&>(*findShown(food)).onClick();
    wait(8);
    EXPECT_TRUE(dynamic_cast<JuiceMakeScene*>(stage()->getChildren().front().get()));
    EXPECT_EQ(director().scenes.getDepth(), 1);

    tap(placeOf("res/choose/juice/1.png"));
    EXPECT_TRUE(waitUntil([] { return !findShown("res/choose/ui_bg.png"); }));
}

} // namespace
} // namespace game
