/*
 * Routes commands down to the advertising kinds and their events up to the game. A command finds
 * its target by `placementOf` for the banner and the rectangle, or by `fullScreenKind` for the
 * other three. Construction wires these five kinds so that an event first runs the manager's slot
 * and then its handler, which passes it to `listener()`. The shown flags and pause counts decide
 * visibility after a resume; `fullScreenCount` follows expand and collapse events.
 */
#include "depends/component/platform/android/AdsManager.h"

namespace game {
namespace {

/// Null for the other kinds.
FullScreenAds* fullScreenKind(ADS_TYPE type)
{
    switch (type) {
    case kTypeInterstitialAds:
        return InterstitialAds::getInstance();
    case kTypeCrosspromoAds:
        return CrosspromoAds::getInstance();
    case kTypeRewardedAds:
        return RewardedAds::getInstance();
    default:
        return nullptr;
    }
}

} // namespace

AdsManager::AdsManager()
{
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initCrosspromoAdsDelegate();
    initRectAdsDelegate();
    initRewardedAdsDelegate();
    initNativeAdsDelegate();
}

void AdsManager::preloadAllAds()
{
    for (const ADS_TYPE type :
         {kTypeBannerAds, kTypeRectAds, kTypeInterstitialAds, kTypeCrosspromoAds, kTypeRewardedAds}) {
        preloadAds(type);
        // Full-screen kinds have no placement, so only the banner and the rectangle have auto-show
        // turned off.
        if (const auto placement = placementOf(type))
            placement->ads.setAutoShow(false);
    }
}

void AdsManager::preloadAds(ADS_TYPE type)
{
    if (const auto placement = placementOf(type))
        placement->ads.preload();
    else if (FullScreenAds* kind = fullScreenKind(type))
        kind->preload();
}

bool AdsManager::showAds(ADS_TYPE type)
{
    if (const auto placement = placementOf(type)) {
        placement->ads.show();
        placement->shown = true;
        // Pauses made before this show no longer count.
        placement->pauseCount = 0;
        return true;
    }
    FullScreenAds* kind = fullScreenKind(type);
    return kind && kind->show();
}

void AdsManager::setDebugMode(bool value)
{
    BannerAds::getInstance()->setDebugMode(value);
    // These are exactly the kinds `fullScreenKind` knows, so its result needs no null check; a
    // kind added here must be added there too.
    for (const ADS_TYPE type : {kTypeInterstitialAds, kTypeCrosspromoAds, kTypeRewardedAds})
        fullScreenKind(type)->setDebugMode(value);
    RectAds::getInstance()->setDebugMode(value);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout)
{
    BannerAds::getInstance()->setLayout(layout);
}

void AdsManager::removeAds(ADS_TYPE type)
{
    if (const auto placement = placementOf(type)) {
        placement->ads.remove();
        placement->shown = false;
    }
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible)
{
    if (const auto placement = placementOf(type))
        placement->ads.setVisible(visible);
}

void AdsManager::pauseAds(ADS_TYPE type)
{
    if (const auto placement = placementOf(type)) {
        ++placement->pauseCount;
        placement->ads.setVisible(false);
    }
}

void AdsManager::resumeAds(ADS_TYPE type)
{
    // After two pauses the count is 2: the first resume makes it 1 and changes nothing, the second
    // makes it 0 and applies `shown`, which is false after a removal.
    if (const auto placement = placementOf(type); placement && --placement->pauseCount <= 0)
        placement->ads.setVisible(placement->shown);
}

// The returned references point at the manager's own fields, so a change made through a temporary
// `Placement` lasts.
std::optional<AdsManager::Placement> AdsManager::placementOf(ADS_TYPE type)
{
    if (type == kTypeBannerAds)
        return Placement{*BannerAds::getInstance(), bannerShown, bannerPauseCount};
    if (type == kTypeRectAds)
        return Placement{*RectAds::getInstance(), rectShown, rectPauseCount};
    return std::nullopt;
}

// The closures and the delegate leave a bare `this` in the kind's singleton, so the manager must
// outlive the events. The closures read the manager's slot when the event comes, so the game may
// fill it after construction.
template <class Kind>
void AdsManager::wire(ADS_TYPE type)
{
    Kind* kind = Kind::getInstance();
    kind->loadedCall = [this, type] { adsLoadedCall(type); };
    kind->loadFailedCall = [this, type](const std::string& error) { adsLoadFailedCall(error, type); };
    kind->clickedCall = [this, type] { adsClickedCall(type); };
    kind->expandedCall = [this, type] { adsExpandedCall(type); };
    kind->collapsedCall = [this, type] { adsCollapsedCall(type); };
    kind->delegate = this;
}

void AdsManager::initBannerAdsDelegate()
{
    wire<BannerAds>(kTypeBannerAds);
}

void AdsManager::initInterstitialAdsDelegate()
{
    wire<InterstitialAds>(kTypeInterstitialAds);
}

void AdsManager::initCrosspromoAdsDelegate()
{
    wire<CrosspromoAds>(kTypeCrosspromoAds);
}

void AdsManager::initRectAdsDelegate()
{
    wire<RectAds>(kTypeRectAds);
}

void AdsManager::initRewardedAdsDelegate()
{
    wire<RewardedAds>(kTypeRewardedAds);
    RewardedAds::getInstance()->rewardedCall = [this](const std::string& reward, int amount, bool skipped) {
        adsRewardedCall(reward, amount, skipped);
    };
}

void AdsManager::noteExpanded(ADS_TYPE type)
{
    // Counted before the listener is told, so it already sees `isFullScreenShowing` as true; an
    // expanding banner leaves the count alone.
    if (fullScreenKind(type))
        ++fullScreenCount;
    listener().onAdsExpanded(type);
}

void AdsManager::noteCollapsed(ADS_TYPE type)
{
    if (fullScreenKind(type))
        --fullScreenCount;
    listener().onAdsCollapsed(type);
}

void AdsManager::onRewarded(const std::string& reward, int amount, bool skipped)
{
    listener().onAdsRewarded(reward, amount, skipped);
}

} // namespace game
