package com.common.android.ads.jni;

/** The banner. */
public final class BannerAdsJni extends BannerAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnBannerFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnBannerLoaded();
    private native void nativeOnBannerFailed(String error);
    private native void nativeOnBannerClicked();
    private native void nativeOnBannerExpanded();
    private native void nativeOnBannerCollapsed();
}
