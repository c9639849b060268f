package com.common.android.ads.jni;

abstract class FullScreenAdvertisement extends Advertisement {
    /** With nothing to show it tries to load, and the failure spares the game its longest wait. */
    public boolean show() {
        preload();
        return false;
    }

    public boolean isPreloaded() {
        return false;
    }
}
