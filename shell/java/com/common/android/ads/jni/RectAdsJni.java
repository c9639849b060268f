package com.common.android.ads.jni;

/** The rectangle advertisement. */
public final class RectAdsJni extends InlineAdvertisement {
    @Override
    protected void reportFailure(String error) {
        nativeOnRectFailed(error);
    }

    @Override
    public native void nativeInit();

    private native void nativeOnRectLoaded();
    private native void nativeOnRectFailed(String error);
    private native void nativeOnRectClicked();
    private native void nativeOnRectExpanded();
    private native void nativeOnRectCollapsed();
}
