/*
 * Gives each kind of advertisement a C++ front over its own JNI bridge. `AdKind` holds the bridge
 * and the callback slots, `InlineAds` and `FullScreenAds` add the ways of showing, and the final
 * structs choose the bridge singleton and add a typed delegate. Commands go straight down to the
 * bridge; events come back through `report` in AdsNatives.cpp. `AdsManager` takes the slots and
 * delegates of five kinds when it is built.
 */
#pragma once

#include "depends/component/platform/android/AdsDelegates.h"
#include "depends/component/platform/android/jni/AdsJNI.h"
#include "engine/core/Callback.h"

namespace game {

/// Layout codes are the Java side's to define.
enum class LAYOUT_TYPE : int {};
enum class NativeAdsLayoutType : int {};

using RewardCallback = engine::Callback<void(const std::string& reward, int amount, bool skipped)>;

/// The front of one kind of advertisement. An event reaches the callback first and then the kind's delegate.
class AdKind {
public:
    void preload() { bridge.preload(); }
    void setAutoShow(bool value) { bridge.setAutoShow(value); }
    bool isAutoShow() { return bridge.isAutoShow(); }
    void setDebugMode(bool value) { bridge.setDebugMode(value); }

    // `AdsManager::wire` assigns these five slots, so assigning one again afterwards cuts the
    // manager's matching slot off from the event.
    engine::Callback<> loadedCall;
    engine::Callback<void(const std::string& error)> loadFailedCall;
    engine::Callback<> clickedCall;
    engine::Callback<> expandedCall;
    engine::Callback<> collapsedCall;

protected:
    // The pointer is dereferenced at once, so it must not be null.
    explicit AdKind(AdsJNI* ownBridge) : bridge(*ownBridge) {}

    AdsJNI& bridge;
};

/// A kind that shares the screen with the game.
class InlineAds : public AdKind {
public:
    void show() { bridge.show(); }
    void setVisible(bool value) { bridge.setVisible(value); }
    void remove() { bridge.remove(); }

protected:
    using AdKind::AdKind;
};

class FullScreenAds : public AdKind {
public:
    /// Whether the Java side could show it now.
    bool show() { return bridge.show(); }
    bool isPreloaded() { return bridge.isPreloaded(); }

protected:
    using AdKind::AdKind;
};

struct BannerAds final : InlineAds, Service<BannerAds> {
    BannerAds() : InlineAds(BannerAdsJNI::getInstance()) {}
    void setLayout(LAYOUT_TYPE layout) { bridge.setLayout(static_cast<int>(layout)); }
    // Not owned: whoever sets it must clear it before the listener is destroyed.
    BannerAdsDelegate* delegate = nullptr;
};

struct ZBQNativeAds final : InlineAds, Service<ZBQNativeAds> {
    ZBQNativeAds() : InlineAds(NativeBannerAdsJNI::getInstance()) {}
    void setLayout(NativeAdsLayoutType layout) { bridge.setLayout(static_cast<int>(layout)); }
    NativeAdsDelegate* delegate = nullptr;
};

struct RectAds final : InlineAds, Service<RectAds> {
    RectAds() : InlineAds(RectAdsJNI::getInstance()) {}
    RectAdsDelegate* delegate = nullptr;
};

struct InterstitialAds final : FullScreenAds, Service<InterstitialAds> {
    InterstitialAds() : FullScreenAds(InterstitialAdsJNI::getInstance()) {}
    InterstitialAdsDelegate* delegate = nullptr;
};

struct CrosspromoAds final : FullScreenAds, Service<CrosspromoAds> {
    CrosspromoAds() : FullScreenAds(CrosspromoAdsJNI::getInstance()) {}
    CrosspromoAdsDelegate* delegate = nullptr;
};

struct RewardedAds final : FullScreenAds, Service<RewardedAds> {
    RewardedAds() : FullScreenAds(RewardedAdsJNI::getInstance()) {}
    RewardedAdsDelegate* delegate = nullptr;
    // Kept apart from the slots of `AdKind` because only this kind carries a reward.
    RewardCallback rewardedCall;
};

} // namespace game
