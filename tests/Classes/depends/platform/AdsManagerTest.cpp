/*
 * Tests the advertisement manager in both directions. Calls made on it must reach the right Java
 * component, which takeCalls lists, and events fired from Java must reach its slots and its
 * delegate, which the fixture notes in heard. Events are queued, so a frame has to run before
 * heard is read. Pausing and resuming depend on what was shown before, so the order of calls
 * within a test matters.
 */
#include "depends/component/platform/android/AdsManager.h"
#include "tests/support/ScriptedJavaTest.h"

namespace game {
namespace {

/// Notes what the manager's slots and its delegate hear, and whether a full-screen advertisement counted as open.
class AdsManagerTest : public ScriptedJavaTest, public AdsManagerDelegate {
protected:
    // Fills both listening paths with the same kind of note, so their relative order can be
    // compared. The reward slot stays unset here, and the test that needs it sets it.
    AdsManagerTest()
    {
        ads.delegate = this;
        ads.adsLoadedCall = [this](ADS_TYPE type) { note("slot Loaded", type); };
        ads.adsLoadFailedCall = [this](const std::string& error, ADS_TYPE type) { note("slot Failed" + error, type); };
        ads.adsClickedCall = [this](ADS_TYPE type) { note("slot Clicked", type); };
        ads.adsExpandedCall = [this](ADS_TYPE type) { note("slot Expanded", type); };
        ads.adsCollapsedCall = [this](ADS_TYPE type) { note("slot Collapsed", type); };
    }

    void onAdsLoaded(ADS_TYPE type) override { note("delegate Loaded", type); }
    void onAdsLoadFailed(const std::string& error, ADS_TYPE type) override { note("delegate Failed" + error, type); }
    void onAdsClicked(ADS_TYPE type) override { note("delegate Clicked", type); }
    void onAdsExpanded(ADS_TYPE type) override { note("delegate Expanded", type); }
    void onAdsCollapsed(ADS_TYPE type) override { note("delegate Collapsed", type); }
    void onAdsRewarded(const std::string& reward, int amount, bool flag) override
    {
        heard.push_back(formatted("delegate %d %s %d", amount, reward.c_str(), flag));
    }

    // Reads the full-screen state at the moment of the call, so the note shows on which side of a
    // slot or delegate call the state flips.
    void note(const std::string& event, ADS_TYPE type)
    {
        heard.push_back(line(event, type, ads.isFullScreenShowing()));
    }
    // Also builds the expected lines, which keeps the format the same on both sides.
    static std::string line(const std::string& event, ADS_TYPE type, bool open = false)
    {
        return formatted("%s %d%s", event.c_str(), type, open ? " open" : "");
    }

    // The text goes along with each event but shows up in the Failed notes alone. Its leading
    // blank separates it from the word before it.
    void fireAllEvents(const std::string& className, const std::string& prefix)
    {
        for (const char* event : {"Loaded", "Failed", "Clicked", "Expanded", "Collapsed"})
            fire("ads.jni." + className, prefix + event, " 🥪");
    }

    AdsManager& ads = adsManager();
    StringList heard;
};

TEST_F(AdsManagerTest, DrivesEveryKindInOrder)
{
    ads.preloadAllAds();
    EXPECT_THAT(takeCalls(), ElementsAre("banner.preload()", "banner.setAutoShow(false)", "rect.preload()",
                                         "rect.setAutoShow(false)", "interstitial.preload()", "crosspromo.preload()",
                                         "rewarded.preload()"));
    ads.setDebugMode(true);
    EXPECT_THAT(takeCalls(),
                ElementsAre("banner.setDebugMode(true)", "interstitial.setDebugMode(true)",
                            "crosspromo.setDebugMode(true)", "rewarded.setDebugMode(true)", "rect.setDebugMode(true)"));

    // The result of showAds comes from Java here: true where it is scripted, false for the
    // interstitial, which has no answer.
    answer("rewarded.show", "true");
    EXPECT_TRUE(ads.showAds(kTypeRewardedAds));
    EXPECT_FALSE(ads.showAds(kTypeInterstitialAds));
    // Hiding, removing and pausing send nothing for the rewarded kind, so the list below holds
    // just the two show calls.
    ads.setVisiable(kTypeRewardedAds, false);
    ads.removeAds(kTypeRewardedAds);
    ads.pauseAds(kTypeRewardedAds);
    EXPECT_THAT(takeCalls(), ElementsAre("rewarded.show()", "interstitial.show()"));
}

TEST_F(AdsManagerTest, PausesNestAndRestoreOnlyWhatWasShown)
{
    ads.showAds(kTypeBannerAds);
    ads.pauseAds(kTypeBannerAds);
    ads.pauseAds(kTypeBannerAds);
    takeCalls();
    // Two pauses need two resumes, so this first one stays silent. The rect was not shown, and
    // resuming it sends setVisible(false).
    ads.resumeAds(kTypeBannerAds);
    ads.resumeAds(kTypeRectAds);
    EXPECT_THAT(takeCalls(), ElementsAre("rect.setVisible(false)"));
    ads.resumeAds(kTypeBannerAds);
    ads.removeAds(kTypeBannerAds);
    // After the removal there is nothing to restore, so this resume hides the banner and does not
    // show it again.
    ads.resumeAds(kTypeBannerAds);
    EXPECT_THAT(takeCalls(), ElementsAre("banner.setVisible(true)", "banner.remove()", "banner.setVisible(false)"));

    // Pauses made before the rect is shown do not add up against it: after showAds, a single
    // resume leaves it visible.
    for (int pause = 0; pause < 4; ++pause)
        ads.pauseAds(kTypeRectAds);
    ads.showAds(kTypeRectAds);
    ads.resumeAds(kTypeRectAds);
    EXPECT_EQ(takeCalls().back(), "rect.setVisible(true)");
}

TEST_F(AdsManagerTest, EventsFromJavaThreadsArriveInOrderOnTheMainThread)
{
    const std::tuple<std::string, ADS_TYPE, bool> kinds[] = {
        {"Banner", kTypeBannerAds, false},
        {"Rect", kTypeRectAds, false},
        {"Interstitial", kTypeInterstitialAds, true},
        {"Crosspromo", kTypeCrosspromoAds, true},
        {"Rewarded", kTypeRewardedAds, true},
    };
    for (const auto& [kind, type, fullScreen] : kinds) {
        fireAllEvents(kind + "AdsJni", "nativeOn" + kind);
        // Nothing may arrive before a frame runs on the main thread.
        EXPECT_THAT(heard, IsEmpty());
        frame();
        // The exchange empties heard for the next kind. A full-screen kind counts as open from
        // after the Expanded slot until after the Collapsed slot, so exactly the delegate's
        // Expanded and the slot's Collapsed carry the mark.
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre(line("slot Loaded", type), line("delegate Loaded", type),
                                line("slot Failed 🥪", type), line("delegate Failed 🥪", type),
                                line("slot Clicked", type), line("delegate Clicked", type), line("slot Expanded", type),
                                line("delegate Expanded", type, fullScreen), line("slot Collapsed", type, fullScreen),
                                line("delegate Collapsed", type)));
    }
}

TEST_F(AdsManagerTest, RewardsCarryTheirArgumentsAndNullIsAnEmptyText)
{
    ads.adsRewardedCall = [this](const std::string& reward, int, bool) { heard.push_back("slot " + reward); };
    fire("ads.jni.RewardedAdsJni", "nativeOnRewarded", "stars");
    // Fired without a text, so the error is empty and the expected line is the event, a blank and
    // the banner's type number 2720.
    fire("ads.jni.BannerAdsJni", "nativeOnBannerFailed");
    frame();
    // The delegate's note prints the amount before the reward: 7, stars, and the flag as 1.
    EXPECT_THAT(heard, ElementsAre("slot stars", "delegate 7 stars 1", "slot Failed 2720", "delegate Failed 2720"));
}

TEST_F(AdsManagerTest, TheNativeBannerReportsOnlyToItsOwnFront)
{
    int clicks = 0;
    ZBQNativeAds::getInstance()->clickedCall = [&] { ++clicks; };
    fireAllEvents("NativeBannerAdsJni", "nativeOnNativeAds");
    frame();
    // Five events were fired and one of them was a click; the manager's slots and delegate hear
    // none of the five.
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace game
