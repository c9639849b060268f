package com.common.android.permission;

import mealcraft.desktop.Component;
import mealcraft.desktop.Events;

/** A desktop program has its user's permissions already, so every request is granted. */
public final class PermissionJNI implements Component {
    public void requestRuntimePermissions(int requestCode, long permissions) {
        Events.post(() -> nativeNotifyGranted(requestCode, true));
    }

    @Override
    public native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
