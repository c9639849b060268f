/*
 * Runs the advertisement loading screen against a scripted Java side: a test requests the screen,
 * fires crosspromo events at it and measures in frame time how long it stays. The completion
 * callback is one static slot shared by all requests, so the fixture fills it right after a
 * request and counts its calls in done. Whether a screen is up is read from a static flag of
 * AdsLoadingScene. Several tests close with expectNoTrace, which checks that the stage, the frame
 * loop and the callback slots are back to their idle state.
 */
#include "depends/adsloading/AdsLoadingScene.h"
#include "depends/component/platform/android/AdsManager.h"
#include "engine/nodes/Transitions.h"
#include "tests/support/ScriptedJavaTest.h"

namespace game {
namespace {

class AdsLoadingSceneTest : public ScriptedJavaTest {
protected:
    static void requestScreen(Node* container = nullptr)
    {
        AdLoadingLayerBase::showLoading<AdsLoadingScene>(true, container, topmost);
    }

    // Assigning the slot replaces a callback left by an earlier request, so done rises once for a
    // screen however many requests share it.
    void requestWithCallback(Node* container = nullptr)
    {
        requestScreen(container);
        AdLoadingLayerBase::loadingDoneCallback = [this] { ++done; };
    }

    // Back clicks are disabled for as long as a screen is up, so the negated flag tells its
    // presence without access to the node.
    static bool isUp() { return !AdsLoadingScene::s_enableBackClick; }

    // Counts from the moment of the call, not from the request. One frame runs first because a
    // screen requested just before is expected to be up by then.
    double secondsUntilGone()
    {
        const double start = device.getFrameTime();
        frame();
        EXPECT_TRUE(isUp());
        EXPECT_TRUE(waitUntil([] { return !isUp(); }));
        return device.getFrameTime() - start;
    }

    /// The game runs, nothing covers it, and no callback is left over to ambush the next screen.
    void expectNoTrace()
    {
        EXPECT_FALSE(isUp());
        EXPECT_THAT(stage()->getChildren(), IsEmpty());
        EXPECT_TRUE(director().isFrameLoopRunning() && !director().isPaused());
        EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
        EXPECT_FALSE(adsManager().adsExpandedCall);
    }

    int done = 0;
};

TEST_F(AdsLoadingSceneTest, SilenceTakesFiveSecondsAndAFailureFour)
{
    requestWithCallback();
    EXPECT_NEAR(secondsUntilGone(), 5, 0.1);
    const StringList calls = takeCalls();
    EXPECT_EQ(calls.front(), "banner.setVisible(false)");
    // The show request goes out once and is not repeated during the five silent seconds.
    EXPECT_THAT(calls, Contains("crosspromo.show()").Times(1));
    EXPECT_EQ(calls.back(), "banner.setVisible(true)");

    requestWithCallback();
    frame();
    crossPromotion("Failed");
    // The four seconds run from the failure, one frame after the request, and not from the request
    // itself.
    EXPECT_NEAR(secondsUntilGone(), 4, 0.1);
    EXPECT_EQ(done, 2);
    expectNoTrace();
}

TEST_F(AdsLoadingSceneTest, AClockThatIsPutBackDoesNotHoldTheScreen)
{
    requestWithCallback();
    wait(1);
    device.shiftWallClock(-3600);
    // The second waited before the shift is not credited: a full five seconds follow, so the
    // screen stays for about six in total.
    EXPECT_NEAR(secondsUntilGone(), 5, 0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsLoadingSceneTest, AnAdvertisementStopsTheGameUntilItCloses)
{
    requestWithCallback();
    frame();
    takeCalls();
    // Banner events must not be mistaken for those of the awaited advertisement: an expanded
    // banner leaves the frame loop running. Loading of the crosspromo, in contrast, triggers
    // another show request.
    fire("ads.jni.BannerAdsJni", "nativeOnBannerLoaded");
    fire("ads.jni.BannerAdsJni", "nativeOnBannerExpanded");
    crossPromotion("Loaded");
    EXPECT_THAT(takeCalls(), ElementsAre("crosspromo.show()"));
    EXPECT_TRUE(director().isFrameLoopRunning());

    crossPromotion("Expanded");
    EXPECT_FALSE(director().isFrameLoopRunning());
    requestScreen(); // the advertisement sends the game to the background
    // Twenty seconds exceed the five-second limit by far, and the loop is then restarted from
    // outside. Neither may finish the request while the advertisement is open, so done is still 0
    // afterwards.
    wait(20);
    director().startFrameLoop();
    wait(1);
    EXPECT_EQ(done, 0);

    crossPromotion("Collapsed");
    frames(3);
    EXPECT_EQ(done, 1);
    expectNoTrace();
}

TEST_F(AdsLoadingSceneTest, NoScreenOpensOverAnAdvertisement)
{
    adsManager().preloadAllAds();
    // Here the advertisement opens with no loading screen before it, so the later request has to
    // notice it through other state than that of a screen.
    crossPromotion("Expanded");
    requestWithCallback();
    wait(1);
    EXPECT_FALSE(isUp());
    EXPECT_EQ(done, 0);
}

TEST_F(AdsLoadingSceneTest, FurtherRequestsShareTheScreenAndTheLastCallbackWins)
{
    requestScreen();
    requestScreen();
    // Fails the test if it ever runs; the request two seconds later has to replace it.
    AdLoadingLayerBase::loadingDoneCallback = [] { ADD_FAILURE(); };
    wait(2);
    requestWithCallback();
    wait(1);
    EXPECT_EQ(stage()->getChildren().size(), 1U);
    // Three of the five seconds have passed, so two remain: the later request joined the screen
    // without restarting its time.
    EXPECT_NEAR(secondsUntilGone(), 2, 0.1);
    // The extra second would reveal a callback that runs twice.
    wait(1);
    EXPECT_EQ(done, 1);
    expectNoTrace();
}

TEST_F(AdsLoadingSceneTest, NoFingerReachesTheSceneBelowNotEvenOneAlreadyDown)
{
    int releases = 0;
    stage()->swallowTouches()->onEnded = [&](const Touch&) { ++releases; };
    // The finger goes down before the screen exists and is lifted beneath it, so that release must
    // be withheld as well as the whole tap that follows. After the screen has gone, one tap gives
    // exactly one release.
    down({100, 100});
    requestScreen();
    frame();
    up();
    tap({100, 100});
    EXPECT_EQ(releases, 0);
    secondsUntilGone();
    tap({100, 100});
    EXPECT_EQ(releases, 1);
}

TEST_F(AdsLoadingSceneTest, ASceneChangeAtAnyMomentLeavesNothingBehind)
{
    const std::function<void()> changes[] = {
        [] { director().scenes.replace(create<Scene>()); },
        [] { director().scenes.replace(create<FadeTransition>(1, create<Scene>())); },
        [] { director().scenes.push(create<Scene>()); },
        [] { director().scenes.push(create<FadeTransition>(1, create<Scene>())); },
    };
    // A negative lead puts the change after the request, a positive one before it. For example,
    // -240 changes the scene four seconds into the wait, 30 requests in the middle of the
    // one-second fade, and 59 to 61 straddle its end.
    for (const auto& change : changes)
        for (const int lead : {-240, -30, -2, -1, 0, 1, 2, 30, 59, 60, 61}) {
            SCOPED_TRACE(formatted("change %td, %d frames before the request", &change - changes, lead));
            stage()->run(after(std::max(0, -lead) / 60.0, change));
            frames(std::max(0, lead));
            requestWithCallback();
            // Longer than the five seconds of silence and the one-second fade together, so both
            // are over whichever came first.
            wait(6.5);
            expectNoTrace();
            // Popping a pushed scene restores depth one for the next round, and the scene it
            // uncovers must be free of remains too.
            if (director().scenes.getDepth() > 1) {
                director().scenes.pop();
                frame();
                expectNoTrace();
            }
        }
}

TEST_F(AdsLoadingSceneTest, AScreenOnACoveredSceneDoesNotBlockTheNext)
{
    requestWithCallback();
    wait(1);
    director().scenes.push(create<Scene>());
    frame();
    requestWithCallback();
    secondsUntilGone();
    EXPECT_EQ(done, 1);
}

TEST_F(AdsLoadingSceneTest, ARequestWhoseSceneIsLeftInThatFrameLeavesNoCallback)
{
    // Runs as an action, so the request and the scene change fall into the same frame.
    stage()->run(call([this] {
        requestWithCallback();
        director().scenes.replace(create<FadeTransition>(1, create<Scene>()));
    }));
    wait(2);
    expectNoTrace();
}

TEST_F(AdsLoadingSceneTest, AScreenRemovedUnderAnOpenAdvertisementDoesNotLeaveTheGamePaused)
{
    requestWithCallback();
    frame();
    crossPromotion("Expanded");
    // The screen disappears before Collapsed arrives, so the game has to resume without the
    // screen's help.
    AdLoadingLayerBase::s_currentInstance->removeFromParent();
    crossPromotion("Collapsed");
    expectNoTrace();
}

TEST_F(AdsLoadingSceneTest, AContainerOffStageRequestsNothingAndBlocksNothing)
{
    const Ref<Node> offStage = create<Node>();
    requestScreen(offStage);
    wait(1);
    // The screen is attached to the container, but without a stage it sends nothing to Java, and
    // the next request still gets a screen of its own.
    EXPECT_EQ(offStage->getChildren().size(), 1U);
    EXPECT_THAT(takeCalls(), IsEmpty());
    requestWithCallback();
    secondsUntilGone();
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace game
