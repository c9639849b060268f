package com.common.android.ads.jni;

/** The rewarded video. */
public final class RewardedAdsJni extends FullScreenAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnRewardedFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnRewardedLoaded();
    private native void nativeOnRewardedFailed(String error);
    private native void nativeOnRewardedClicked();
    private native void nativeOnRewardedExpanded();
    private native void nativeOnRewardedCollapsed();
    private native void nativeOnRewarded(String reward, int amount, boolean skipped);
}
