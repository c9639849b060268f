package com.common.android.ads.jni;

abstract class BannerAdvertisement extends InlineAdvertisement {
    public void setLayout(int code) {}
}
