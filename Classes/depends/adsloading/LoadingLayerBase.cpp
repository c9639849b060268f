/*
 * Carries an advertisement through the life of a loading layer and reports its state to the scene
 * manager. showAd hooks up the events and records the request, onEnterFinished acts on it, and the
 * events then switch the manager's ad-closed flag until the layer leaves or the advertisement
 * closes. The manager's event slots are shared, so registering here replaces whatever handlers
 * were there.
 */
#include "depends/adsloading/LoadingLayerBase.h"

#include "depends/component/platform/android/AdsManager.h"
#include "depends/scenes/SceneManager.h"

namespace game {
namespace {

// Events of other kinds, such as the banner's, come through the same slots and must not touch the
// scene manager's flags.
bool holdsHandOver(ADS_TYPE type)
{
    return type == kTypeInterstitialAds || type == kTypeCrosspromoAds;
}

/// A layer that never gets on stage never empties the slots, so they must be able to outlive it.
template <class... Arguments>
Callback<void(Arguments...)> whileAlive(LoadingLayerBase* layer, void (LoadingLayerBase::*handler)(Arguments...))
{
    return [watched = Weak<LoadingLayerBase>(layer), handler](Arguments... arguments) {
        if (watched)
            (watched.get()->*handler)(arguments...);
    };
}

} // namespace

bool LoadingLayerBase::init()
{
    // This lets go of the previous layer, which is destroyed here unless something else still
    // holds it.
    _adInstance = this;
    return true;
}

void LoadingLayerBase::showAd(ADS_TYPE type, bool /*unused*/)
{
    registerAdsCallback();
    if (!getParent())
        sceneManager().pushLoaing(sceneManager().getLoadingScene(this));
    adType = type;
    // onEnterFinished reads this once, so showAd has to be called before the layer has arrived; a
    // later call does not present anything by itself.
    adRequested = true;
}

void LoadingLayerBase::onEnterFinished()
{
    Layer::onEnterFinished();
    sceneManager().enterLoading();
    if (adRequested)
        run(call([this] { presentAd(); }));
    else
        sceneManager().setAdClose(true);
}

void LoadingLayerBase::presentAd()
{
    adsManager().showAds(adType);
    if (holdsHandOver(adType))
        sceneManager().setAdClose(false);
}

void LoadingLayerBase::onExit()
{
    Layer::onExit();
    unRegisterAdsCallback();
    sceneManager().exitLoading();
    // A layer that enters again must not repeat the old request.
    adRequested = false;
}

void LoadingLayerBase::registerAdsCallback()
{
    AdsManager& ads = adsManager();
    ads.adsLoadedCall = whileAlive(this, &LoadingLayerBase::onAdsLoaded);
    ads.adsLoadFailedCall = whileAlive(this, &LoadingLayerBase::onAdsLoadFailed);
    ads.adsClickedCall = whileAlive(this, &LoadingLayerBase::onAdsClicked);
    ads.adsExpandedCall = whileAlive(this, &LoadingLayerBase::onAdsExpanded);
    ads.adsCollapsedCall = whileAlive(this, &LoadingLayerBase::onAdsCollapsed);
}

void LoadingLayerBase::unRegisterAdsCallback()
{
    AdsManager& ads = adsManager();
    ads.adsLoadedCall = ads.adsClickedCall = ads.adsExpandedCall = ads.adsCollapsedCall = nullptr;
    ads.adsLoadFailedCall = nullptr;
}

void LoadingLayerBase::onAdsLoaded(ADS_TYPE type)
{
    // An advertisement that arrives after loading has ended is not shown.
    if (sceneManager().isInloading() && type == adType)
        adsManager().showAds(type);
}

void LoadingLayerBase::onAdsLoadFailed(const std::string& /*error*/, ADS_TYPE type)
{
    if (holdsHandOver(type))
        sceneManager().setAdClose(true);
}

void LoadingLayerBase::onAdsExpanded(ADS_TYPE type)
{
    if (!holdsHandOver(type))
        return;
    // Set again because a failed load may have reported it closed in the meantime.
    sceneManager().setAdClose(false);
    sceneManager().setAdsShow();
}

void LoadingLayerBase::onAdsCollapsed(ADS_TYPE type)
{
    if (!holdsHandOver(type))
        return;
    sceneManager().setAdClose(true);
    unRegisterAdsCallback();
}

} // namespace game
