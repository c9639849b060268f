/*
 * Runs one advertisement attempt behind a covering layer. A request waits in a shared timer for a
 * frame, then the screen is put on stage, where onEnter makes it the current instance and starts a
 * check on every frame, and loadAd hooks it to the ads manager. The manager's events only set
 * flags or pause and resume the game; the check weighs those flags against the clock and ends the
 * screen through _taskDone.
 */
#include "depends/adsloading/AdLoadingLayerBase.h"

#include "depends/component/platform/android/AdsManager.h"
#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* timeCheck = "timeCheck";

} // namespace

void AdLoadingLayerBase::request(Callback<AdLoadingLayerBase*()> makeScreen, bool crossPromotion, Node* container,
                                 int z)
{
    if (adsManager().isFullScreenShowing() || s_adShowAction.isStarted())
        return;
    // Whether a parent was given is remembered apart from the weak handle. A parent that dies
    // before the next frame thus cancels the request instead of sending the screen to the running
    // scene.
    s_adShowAction.start(0, [=, onRunningScene = !container, chosen = Weak<Node>(container)](double) {
        s_adShowAction.stop();
        if (s_currentInstance)
            return;
        Node* stage = onRunningScene ? director().getRunningScene() : chosen.get();
        if (AdLoadingLayerBase* screen = stage ? makeScreen() : nullptr) {
            // This must come before loadAd, which goes no further than its resets unless onEnter
            // has made the screen the current one.
            stage->addChild(screen, z);
            screen->loadAd(crossPromotion);
        } else {
            loadingDoneCallback = nullptr;
        }
    });
}

void AdLoadingLayerBase::onEnter()
{
    Layer::onEnter();
    unbindAdEvents();
    s_currentInstance = this;
    schedule(timeCheck, 0, [this](double seconds) { _timeCheckSchedule(seconds); });
    events().cancelTouches(); // a finger that is already down would still reach the scene below
}

void AdLoadingLayerBase::onExit()
{
    Layer::onExit();
    if (adShowing)
        letGameRunAgain(); // nobody will be listening when it closes
    // The callback, the timer and the manager's slots are shared, so a screen that is no longer
    // current must not clear them.
    if (s_currentInstance == this) {
        s_currentInstance = nullptr;
        s_adShowAction.stop();
        loadingDoneCallback = nullptr;
        unbindAdEvents();
    }
    removeFromParent(); // or it would come back with a scene that was only covered
}

void AdLoadingLayerBase::loadAd(ADS_TYPE type)
{
    logDebug("%s %d loadAd", __FILE__, type);
    currentAdType = type;
    showWhenLoaded = adShowing = doneAfterClose = adDone = false;
    adStartTime = host().getWallTime();
    if (s_currentInstance != this)
        return;
    // The slots are filled before the attempt, so that an event raised during it is not lost.
    bindAdEvents();
    // A false result arms onAdsLoaded to try again once the advertisement has arrived.
    showWhenLoaded = !adsManager().showAds(type);
}

void AdLoadingLayerBase::bindAdEvents()
{
    adsManager().adsLoadedCall = [this](ADS_TYPE type) { onAdsLoaded(type); };
    adsManager().adsLoadFailedCall = [this](const std::string& error, ADS_TYPE type) { onAdsLoadFailed(error, type); };
    adsManager().adsExpandedCall = [this](ADS_TYPE type) { onAdsExpanded(type); };
    adsManager().adsCollapsedCall = [this](ADS_TYPE type) { onAdsCollapsed(type); };
}

void AdLoadingLayerBase::unbindAdEvents()
{
    adsManager().adsLoadedCall = adsManager().adsExpandedCall = adsManager().adsCollapsedCall = nullptr;
    adsManager().adsLoadFailedCall = nullptr;
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type)
{
    if (type == currentAdType && showWhenLoaded && (type == kTypeInterstitialAds || type == kTypeCrosspromoAds))
        adsManager().showAds(type);
}

void AdLoadingLayerBase::onAdsLoadFailed(const std::string& /*error*/, ADS_TYPE type)
{
    // A failure does not end the screen itself; the next check does, once the minimum time is
    // over.
    if (type == currentAdType)
        adDone = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type)
{
    if (type != currentAdType)
        return;
    director().stopFrameLoop();
    director().pause();
    adDone = adShowing = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type)
{
    if (type != currentAdType)
        return;
    letGameRunAgain();
    if (doneAfterClose)
        _taskDone();
}

void AdLoadingLayerBase::letGameRunAgain()
{
    adShowing = false;
    director().startFrameLoop();
    director().resume();
}

void AdLoadingLayerBase::_timeCheckSchedule(double /*seconds*/)
{
    const double now = host().getWallTime();
    adStartTime = std::min(adStartTime, now); // a clock that is put back must not hold the screen for hours
    // Whole seconds are compared: from 10.9 to 15.0 counts as 5, although only 4.1 have passed.
    const double elapsed = std::floor(now) - std::floor(adStartTime);
    if (elapsed >= LoadingMinTime && adDone)
        _adLoadInTime();
    else if (elapsed >= LoadingMaxTime)
        _adLoadTimeOut();
}

void AdLoadingLayerBase::finishOnceAdIsClosed()
{
    // With the advertisement still open the end is put off, and onAdsCollapsed carries it out.
    if (adShowing)
        doneAfterClose = true;
    else
        _taskDone();
}

void AdLoadingLayerBase::_taskDone()
{
    // Without this the check would finish the screen again on the following frames.
    unschedule(timeCheck);
    run(call([this] {
        // The callback has to run before the removal, because onExit drops it.
        loadingDoneCallback();
        removeFromParent();
    }));
}

} // namespace game
