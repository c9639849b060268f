package com.common.android.ads.jni;

/** An advertisement that would share the screen with the game. None is ever loaded, so there is nothing to move. */
abstract class InlineAdvertisement extends Advertisement {
    public void show() {
        preload();
    }

    public void setVisible(boolean value) {}

    public void remove() {}
}
