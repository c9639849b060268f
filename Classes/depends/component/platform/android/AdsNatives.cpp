// What the six Java advertising components call. The virtual machine finds these functions by their names.

#include "depends/component/platform/android/AdKinds.h"
#include "engine/core/Tasks.h"

using namespace game;

namespace {

/// Carries an event to the main thread, where the kind's callback hears it first and then its delegate.
template <class Kind, class Slot, class Handler, class... Arguments>
void report(Slot slot, Handler handler, Arguments... arguments)
{
    // The copies captured here let the event outlive the Java call that raised it. Arguments must
    // therefore be plain C++ values: a `jstring` is a local reference that dies when the native
    // function returns.
    engine::postToMainThread([=] {
        Kind* kind = Kind::getInstance();
        (kind->*slot)(arguments...);
        // Read only after the callback has run, so a delegate set or cleared by the callback
        // already counts for the same event. With none set, the event ends here.
        if (kind->delegate)
            (kind->delegate->*handler)(arguments...);
    });
}

// Runs on the calling thread, as a `JNIEnv` belongs to one thread and must not be carried to
// another. Callers evaluate it while building the arguments of `report`, before anything is
// posted.
std::string textOf(JNIEnv* env, jstring string)
{
    return JavaCall(env).toText(string);
}

} // namespace

extern "C" {

// Runs at once instead of being posted, because `env` and `component` are good only during this
// call and on this thread.
void Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    BannerAdsJNI::getInstance()->init(env, component);
}

// Once the manager is built, the event runs `AdsManager::adsLoadedCall` with `kTypeBannerAds` and
// then `AdsManager::onBannerLoaded`, which tells the manager's delegate. The other kinds the
// manager wires take the same route.
void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject)
{
    report<BannerAds>(&AdKind::loadedCall, &BannerAdsDelegate::onBannerLoaded);
}

void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject, jstring error)
{
    // The error becomes a `std::string` here, which `report` copies into the task and hands to
    // both the callback and the delegate.
    report<BannerAds>(&AdKind::loadFailedCall, &BannerAdsDelegate::onBannerLoadFailed, textOf(env, error));
}

void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject)
{
    report<BannerAds>(&AdKind::clickedCall, &BannerAdsDelegate::onBannerClicked);
}

// The manager passes this on without raising `fullScreenCount`, so `isFullScreenShowing` does not
// change when a banner expands.
void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject)
{
    report<BannerAds>(&AdKind::expandedCall, &BannerAdsDelegate::onBannerExpanded);
}

void Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*, jobject)
{
    report<BannerAds>(&AdKind::collapsedCall, &BannerAdsDelegate::onBannerCollapsed);
}

void Java_com_common_android_ads_jni_RectAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    RectAdsJNI::getInstance()->init(env, component);
}

// `&AdKind::loadedCall` names a member of the base class; `report` applies it to the kind's own
// singleton, so `RectAds` and `BannerAds` keep separate listeners.
void Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectLoaded(JNIEnv*, jobject)
{
    report<RectAds>(&AdKind::loadedCall, &RectAdsDelegate::onRectLoaded);
}

void Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectFailed(JNIEnv* env, jobject, jstring error)
{
    report<RectAds>(&AdKind::loadFailedCall, &RectAdsDelegate::onRectLoadFailed, textOf(env, error));
}

void Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectClicked(JNIEnv*, jobject)
{
    report<RectAds>(&AdKind::clickedCall, &RectAdsDelegate::onRectClicked);
}

void Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectExpanded(JNIEnv*, jobject)
{
    report<RectAds>(&AdKind::expandedCall, &RectAdsDelegate::onRectExpanded);
}

void Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectCollapsed(JNIEnv*, jobject)
{
    report<RectAds>(&AdKind::collapsedCall, &RectAdsDelegate::onRectCollapsed);
}

void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    InterstitialAdsJNI::getInstance()->init(env, component);
}

void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*, jobject)
{
    report<InterstitialAds>(&AdKind::loadedCall, &InterstitialAdsDelegate::onInterstitialLoaded);
}

// The handler's name lacks the `Load` of the banner's, but the manager forwards both as
// `onAdsLoadFailed`.
void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(JNIEnv* env, jobject, jstring error)
{
    report<InterstitialAds>(&AdKind::loadFailedCall, &InterstitialAdsDelegate::onInterstitialFailed,
                            textOf(env, error));
}

void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*, jobject)
{
    report<InterstitialAds>(&AdKind::clickedCall, &InterstitialAdsDelegate::onInterstitialClicked);
}

// Raises `fullScreenCount` after the slot has heard the event, so `isFullScreenShowing` becomes
// true only when the posted task runs, not when Java calls.
void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*, jobject)
{
    report<InterstitialAds>(&AdKind::expandedCall, &InterstitialAdsDelegate::onInterstitialExpanded);
}

// Brings the count back down. Expand and collapse must come in pairs: an expansion with no
// collapse would keep `isFullScreenShowing` true.
void Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*, jobject)
{
    report<InterstitialAds>(&AdKind::collapsedCall, &InterstitialAdsDelegate::onInterstitialCollapsed);
}

void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    CrosspromoAdsJNI::getInstance()->init(env, component);
}

void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoLoaded(JNIEnv*, jobject)
{
    report<CrosspromoAds>(&AdKind::loadedCall, &CrosspromoAdsDelegate::onCrosspromoLoaded);
}

void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoFailed(JNIEnv* env, jobject, jstring error)
{
    report<CrosspromoAds>(&AdKind::loadFailedCall, &CrosspromoAdsDelegate::onCrosspromoFailed, textOf(env, error));
}

void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoClicked(JNIEnv*, jobject)
{
    report<CrosspromoAds>(&AdKind::clickedCall, &CrosspromoAdsDelegate::onCrosspromoClicked);
}

// Shares `fullScreenCount` with the interstitial and rewarded kinds: if two are expanded the count
// is 2, and one collapse leaves it at 1, still showing.
void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoExpanded(JNIEnv*, jobject)
{
    report<CrosspromoAds>(&AdKind::expandedCall, &CrosspromoAdsDelegate::onCrosspromoExpanded);
}

void Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoCollapsed(JNIEnv*, jobject)
{
    report<CrosspromoAds>(&AdKind::collapsedCall, &CrosspromoAdsDelegate::onCrosspromoCollapsed);
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    RewardedAdsJNI::getInstance()->init(env, component);
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv*, jobject)
{
    report<RewardedAds>(&AdKind::loadedCall, &RewardedAdsDelegate::onRewardedLoaded);
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(JNIEnv* env, jobject, jstring error)
{
    report<RewardedAds>(&AdKind::loadFailedCall, &RewardedAdsDelegate::onRewardedFailed, textOf(env, error));
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv*, jobject)
{
    report<RewardedAds>(&AdKind::clickedCall, &RewardedAdsDelegate::onRewardedClicked);
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv*, jobject)
{
    report<RewardedAds>(&AdKind::expandedCall, &RewardedAdsDelegate::onRewardedExpanded);
}

// Carries no reward: that comes separately through `nativeOnRewarded`, which leaves
// `fullScreenCount` alone.
void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv*, jobject)
{
    report<RewardedAds>(&AdKind::collapsedCall, &RewardedAdsDelegate::onRewardedCollapsed);
}

void Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject, jstring reward, jint amount,
                                                                     jboolean skipped)
{
    // The slot belongs to `RewardedAds` and not to `AdKind`, as no other kind pays out. `jboolean`
    // is an unsigned byte, so comparing it with `JNI_FALSE` turns any non-zero value into true and
    // gives the listeners a real `bool`.
    report<RewardedAds>(&RewardedAds::rewardedCall, &RewardedAdsDelegate::onRewarded, textOf(env, reward), amount,
                        skipped != JNI_FALSE);
}

void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject component)
{
    NativeBannerAdsJNI::getInstance()->init(env, component);
}

// `AdsManager` wires nothing for this kind, so the event is heard only by a callback or delegate
// set on `ZBQNativeAds` directly.
void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*, jobject)
{
    report<ZBQNativeAds>(&AdKind::loadedCall, &NativeAdsDelegate::onNativeLoaded);
}

void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env, jobject, jstring error)
{
    report<ZBQNativeAds>(&AdKind::loadFailedCall, &NativeAdsDelegate::onNativeLoadFailed, textOf(env, error));
}

void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*, jobject)
{
    report<ZBQNativeAds>(&AdKind::clickedCall, &NativeAdsDelegate::onNativeClicked);
}

// No count follows this kind: it has no `ADS_TYPE`, so `isFullScreenShowing` ignores its expansion
// and collapse.
void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*, jobject)
{
    report<ZBQNativeAds>(&AdKind::expandedCall, &NativeAdsDelegate::onNativeExpanded);
}

void Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*, jobject)
{
    report<ZBQNativeAds>(&AdKind::collapsedCall, &NativeAdsDelegate::onNativeCollapsed);
}

} // extern "C"
