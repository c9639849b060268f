package com.common.android.ads.jni;

/** The native banner. */
public final class NativeBannerAdsJni extends BannerAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnNativeAdsFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnNativeAdsLoaded();
    private native void nativeOnNativeAdsFailed(String error);
    private native void nativeOnNativeAdsClicked();
    private native void nativeOnNativeAdsExpanded();
    private native void nativeOnNativeAdsCollapsed();
}
