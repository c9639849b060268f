/*
 * Gives each kind of advertisement its own bridge to Java, with its own component and method
 * table. The shared base turns every operation into a call by name, which JavaBridge matches to a
 * row of the table. The format passed at construction decides which rows exist; an operation
 * without a row fails the check in JavaBridge::call and never reaches Java.
 */
#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

/// What the six advertising bridges share. Each has only the operations of its format.
class AdsJNI : public JavaBridge {
public:
    void preload() { call("preload"); }
    /// Only the full-screen format answers; the others give false.
    bool show() { return ask<bool>("show"); }
    void setAutoShow(bool value) { call("setAutoShow", {value}); }
    bool isAutoShow() { return ask<bool>("isAutoShow"); }
    // Has a row only in the FullScreen table.
    bool isPreloaded() { return ask<bool>("isPreloaded"); }
    // Like remove, has a row only in the Banner and Rectangle tables.
    void setVisible(bool value) { call("setVisible", {value}); }
    void remove() { call("remove"); }
    void setDebugMode(bool value) { call("setDebugMode", {value}); }
    // Has a row only in the Banner table.
    void setLayout(int code) { call("setLayout", {code}); }

protected:
    enum class Format { Banner, Rectangle, FullScreen };

    AdsJNI(const std::string& kind, Format format) : JavaBridge(wireTable(kind, format)) {}

private:
    // Static because it runs to supply the argument of JavaBridge's constructor, before that base
    // exists.
    static WireTable wireTable(const std::string& kind, Format format);
};

struct BannerAdsJNI final : AdsJNI, Service<BannerAdsJNI> {
    BannerAdsJNI() : AdsJNI("BannerAds", Format::Banner) {}
};

struct RectAdsJNI final : AdsJNI, Service<RectAdsJNI> {
    RectAdsJNI() : AdsJNI("RectAds", Format::Rectangle) {}
};

struct InterstitialAdsJNI final : AdsJNI, Service<InterstitialAdsJNI> {
    InterstitialAdsJNI() : AdsJNI("InterstitialAds", Format::FullScreen) {}
};

struct CrosspromoAdsJNI final : AdsJNI, Service<CrosspromoAdsJNI> {
    CrosspromoAdsJNI() : AdsJNI("CrosspromoAds", Format::FullScreen) {}
};

struct RewardedAdsJNI final : AdsJNI, Service<RewardedAdsJNI> {
    RewardedAdsJNI() : AdsJNI("RewardedAds", Format::FullScreen) {}
};

struct NativeBannerAdsJNI final : AdsJNI, Service<NativeBannerAdsJNI> {
    // Shares the Banner format, so setLayout works here as well.
    NativeBannerAdsJNI() : AdsJNI("NativeBannerAds", Format::Banner) {}
};

} // namespace game
