#pragma once

#include "depends/Prelude.h"
#include "depends/component/platform/android/AdsDelegates.h"

namespace game {

/// Covers the scene while a full-screen advertisement is tried, and says when the game may go on: after the minimum
/// time once the advertisement has failed or has come and gone, or after the maximum time when nothing happened.
/// A screen whose scene is replaced or covered ends there and then, without its callback.
class AdLoadingLayerBase : public Layer, public AdsManagerDelegate {
public:
    /// Asks for a screen on the next frame, on the parent or else on the scene running then. There is never more
    /// than one, and none while a full-screen advertisement is open.
    template <std::derived_from<AdLoadingLayerBase> Screen>
    static void showLoading(bool crossPromotion, Node* container, int z)
    {
        request([] { return create<Screen>(); }, crossPromotion, container, z);
    }

    /// Set it right after `showLoading`. It runs when the screen is done, and is dropped when the screen leaves.
    static inline Callback<> loadingDoneCallback;
    /// The screen on stage, if any.
    static inline AdLoadingLayerBase* s_currentInstance = nullptr;

    void loadAd(bool crossPromotion) { loadAd(crossPromotion ? kTypeCrosspromoAds : kTypeInterstitialAds); }
    void loadAd(ADS_TYPE type);
    void setSwallowTouch(bool value) { touchListener->swallows = value; }

    /// Counted in ticks of the wall clock's second, so the screen may be up to a second briefer.
    double getLoadingMaxTime() const { return LoadingMaxTime; }
    void setLoadingMaxTime(double seconds) { LoadingMaxTime = seconds; }
    double getLoadingMinTime() const { return LoadingMinTime; }
    void setLoadingMinTime(double seconds) { LoadingMinTime = seconds; }

    void onEnter() override;
    void onExit() override;

protected:
    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(const std::string& error, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;

    virtual void _timeCheckSchedule(double seconds);
    virtual void _adLoadInTime() { finishOnceAdIsClosed(); }
    virtual void _adLoadTimeOut() { finishOnceAdIsClosed(); }
    virtual void _taskDone();

private:
    static void request(Callback<AdLoadingLayerBase*()> makeScreen, bool crossPromotion, Node* container, int z);

    void bindAdEvents();
    static void unbindAdEvents();
    void finishOnceAdIsClosed();
    void letGameRunAgain();

    /// The pending request. It is tied to no scene: one left or covered in the meantime would take the request
    /// with it, and leave the callback to ambush a later screen.
    static inline Timer s_adShowAction;

    double LoadingMaxTime = 5;
    double LoadingMinTime = 0;
    TouchListener* touchListener = swallowTouches();
    double adStartTime = 0;
    ADS_TYPE currentAdType{};
    bool adShowing = false;
    bool showWhenLoaded = false;
    bool doneAfterClose = false;
    bool adDone = false;
};

} // namespace game
