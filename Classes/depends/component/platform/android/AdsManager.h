#pragma once

#include "depends/component/platform/android/AdKinds.h"

#include <optional>

namespace game {

/// The game's one entry to advertising: drives every kind, and merges their events into slots tagged with the kind.
class AdsManager final : public BannerAdsDelegate,
                         public RectAdsDelegate,
                         public InterstitialAdsDelegate,
                         public CrosspromoAdsDelegate,
                         public RewardedAdsDelegate,
                         public Service<AdsManager> {
public:
    AdsManager();

    void preloadAllAds();
    void preloadAds(ADS_TYPE type);
    /// For a full-screen kind, whether the Java side could show it now; true for the others.
    bool showAds(ADS_TYPE type);
    bool isFullScreenShowing() const { return fullScreenCount > 0; }
    void setDebugMode(bool value);
    void setLayoutBanner(LAYOUT_TYPE layout);

    // For the banner and the rectangle; other kinds are ignored.

    void removeAds(ADS_TYPE type);
    void setVisiable(ADS_TYPE type, bool visible);
    /// Pauses nest. The last resume makes the advertisement visible if it had been shown and not removed.
    void pauseAds(ADS_TYPE type);
    void resumeAds(ADS_TYPE type);

    /// The slots hear an event before `isFullScreenShowing` changes, the delegate after.
    engine::Callback<void(ADS_TYPE)> adsLoadedCall;
    engine::Callback<void(const std::string& error, ADS_TYPE)> adsLoadFailedCall;
    engine::Callback<void(ADS_TYPE)> adsClickedCall;
    engine::Callback<void(ADS_TYPE)> adsExpandedCall;
    engine::Callback<void(ADS_TYPE)> adsCollapsedCall;
    RewardCallback adsRewardedCall;
    AdsManagerDelegate* delegate = nullptr;

private:
    /// A kind that shares the screen with the game, and what is remembered of it.
    struct Placement {
        InlineAds& ads;
        bool& shown;
        int& pauseCount;
    };

    std::optional<Placement> placementOf(ADS_TYPE type);

    template <class Kind>
    void wire(ADS_TYPE type);
    void initBannerAdsDelegate();
    void initInterstitialAdsDelegate();
    void initCrosspromoAdsDelegate();
    void initRectAdsDelegate();
    void initRewardedAdsDelegate();
    /// The native banner's events reach no one.
    void initNativeAdsDelegate() {}

    /// The delegate, or one that ignores everything.
    AdsManagerDelegate& listener() { return delegate ? *delegate : nobody; }
    void noteExpanded(ADS_TYPE type);
    void noteCollapsed(ADS_TYPE type);

    void onBannerLoaded() override { listener().onAdsLoaded(kTypeBannerAds); }
    void onBannerLoadFailed(const std::string& error) override { listener().onAdsLoadFailed(error, kTypeBannerAds); }
    void onBannerClicked() override { listener().onAdsClicked(kTypeBannerAds); }
    void onBannerExpanded() override { noteExpanded(kTypeBannerAds); }
    void onBannerCollapsed() override { noteCollapsed(kTypeBannerAds); }

    void onRectLoaded() override { listener().onAdsLoaded(kTypeRectAds); }
    void onRectLoadFailed(const std::string& error) override { listener().onAdsLoadFailed(error, kTypeRectAds); }
    void onRectClicked() override { listener().onAdsClicked(kTypeRectAds); }
    void onRectExpanded() override { noteExpanded(kTypeRectAds); }
    void onRectCollapsed() override { noteCollapsed(kTypeRectAds); }

    void onInterstitialLoaded() override { listener().onAdsLoaded(kTypeInterstitialAds); }
    void onInterstitialFailed(const std::string& error) override
    {
        listener().onAdsLoadFailed(error, kTypeInterstitialAds);
    }
    void onInterstitialClicked() override { listener().onAdsClicked(kTypeInterstitialAds); }
    void onInterstitialExpanded() override { noteExpanded(kTypeInterstitialAds); }
    void onInterstitialCollapsed() override { noteCollapsed(kTypeInterstitialAds); }

    void onCrosspromoLoaded() override { listener().onAdsLoaded(kTypeCrosspromoAds); }
    void onCrosspromoFailed(const std::string& error) override
    {
        listener().onAdsLoadFailed(error, kTypeCrosspromoAds);
    }
    void onCrosspromoClicked() override { listener().onAdsClicked(kTypeCrosspromoAds); }
    void onCrosspromoExpanded() override { noteExpanded(kTypeCrosspromoAds); }
    void onCrosspromoCollapsed() override { noteCollapsed(kTypeCrosspromoAds); }

    void onRewardedLoaded() override { listener().onAdsLoaded(kTypeRewardedAds); }
    void onRewardedFailed(const std::string& error) override { listener().onAdsLoadFailed(error, kTypeRewardedAds); }
    void onRewardedClicked() override { listener().onAdsClicked(kTypeRewardedAds); }
    void onRewardedExpanded() override { noteExpanded(kTypeRewardedAds); }
    void onRewardedCollapsed() override { noteCollapsed(kTypeRewardedAds); }
    void onRewarded(const std::string& reward, int amount, bool skipped) override;

    AdsManagerDelegate nobody;
    int fullScreenCount = 0;
    bool bannerShown = false;
    bool rectShown = false;
    int bannerPauseCount = 0;
    int rectPauseCount = 0;
};

inline AdsManager& adsManager()
{
    return *AdsManager::getInstance();
}

} // namespace game
