package com.common.android.ads.jni;

import mealcraft.desktop.Component;
import mealcraft.desktop.Events;

/** The desktop has no source of advertisements, so every attempt to load one fails. */
abstract class Advertisement implements Component {
    private boolean autoShow;

    public void preload() {
        Events.post(() -> reportFailure("There is no source of advertisements"));
    }

    public void setAutoShow(boolean value) {
        autoShow = value;
    }

    public boolean isAutoShow() {
        return autoShow;
    }

    public void setDebugMode(boolean value) {}

    protected abstract void reportFailure(String error);
}
