package com.common.android.ads.jni;

/** The interstitial advertisement. */
public final class InterstitialAdsJni extends FullScreenAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnInterstitialFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnInterstitialLoaded();
    private native void nativeOnInterstitialFailed(String error);
    private native void nativeOnInterstitialClicked();
    private native void nativeOnInterstitialExpanded();
    private native void nativeOnInterstitialCollapsed();
}
