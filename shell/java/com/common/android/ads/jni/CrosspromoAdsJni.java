package com.common.android.ads.jni;

/** The full-screen cross-promotion. */
public final class CrosspromoAdsJni extends FullScreenAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnCrosspromoFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnCrosspromoLoaded();
    private native void nativeOnCrosspromoFailed(String error);
    private native void nativeOnCrosspromoClicked();
    private native void nativeOnCrosspromoExpanded();
    private native void nativeOnCrosspromoCollapsed();
}
