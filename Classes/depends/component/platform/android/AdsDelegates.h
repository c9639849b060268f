/*
 * Declares the tags and listener interfaces that carry advertising events up to the game. Each
 * kind has its own interface, called by `report` in AdsNatives.cpp; `AdsManager` implements five
 * of them and merges them into `AdsManagerDelegate`, where an `ADS_TYPE` tells the kinds apart.
 * The handlers have empty bodies, so a listener overrides only those it cares about.
 */
#pragma once

#include <string>

namespace game {

enum ADS_TYPE : int {
    // The later kinds count up from here: the rectangle is 2721 and the rewarded kind 2724. A kind
    // inserted in the middle would shift those after it.
    kTypeBannerAds = 2720,
    kTypeRectAds,
    kTypeInterstitialAds,
    kTypeCrosspromoAds,
    kTypeRewardedAds,
};

// Listeners to advertising events, which all arrive on the main thread.

class AdsManagerDelegate {
public:
    virtual ~AdsManagerDelegate() = default;
    virtual void onAdsLoaded(ADS_TYPE) {}
    virtual void onAdsLoadFailed(const std::string& /*error*/, ADS_TYPE) {}
    virtual void onAdsClicked(ADS_TYPE) {}
    virtual void onAdsExpanded(ADS_TYPE) {}
    virtual void onAdsCollapsed(ADS_TYPE) {}
    // Carries no tag, since only the rewarded kind sends it.
    virtual void onAdsRewarded(const std::string& /*reward*/, int /*amount*/, bool /*skipped*/) {}
};

// The kind is part of each method name because `AdsManager` inherits five of these interfaces at
// once; with equal names and parameters, one override would answer for several kinds.
class BannerAdsDelegate {
public:
    virtual ~BannerAdsDelegate() = default;
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*error*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}
};

class RectAdsDelegate {
public:
    virtual ~RectAdsDelegate() = default;
    virtual void onRectLoaded() {}
    virtual void onRectLoadFailed(const std::string& /*error*/) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}
};

class InterstitialAdsDelegate {
public:
    virtual ~InterstitialAdsDelegate() = default;
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*error*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}
};

class CrosspromoAdsDelegate {
public:
    virtual ~CrosspromoAdsDelegate() = default;
    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(const std::string& /*error*/) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}
};

class RewardedAdsDelegate {
public:
    virtual ~RewardedAdsDelegate() = default;
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*error*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    virtual void onRewarded(const std::string& /*reward*/, int /*amount*/, bool /*skipped*/) {}
    virtual void onRewardedCollapsed() {}
};

// This kind has no `ADS_TYPE` value, and `AdsManager` does not implement its interface.
class NativeAdsDelegate {
public:
    virtual ~NativeAdsDelegate() = default;
    virtual void onNativeLoaded() {}
    virtual void onNativeLoadFailed(const std::string& /*error*/) {}
    virtual void onNativeClicked() {}
    virtual void onNativeExpanded() {}
    virtual void onNativeCollapsed() {}
};

} // namespace game
