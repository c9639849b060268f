package com.common.android.newsblast;

import mealcraft.desktop.Component;
import mealcraft.desktop.Shell;

/** The news pop-up, for which the desktop has no source. */
public final class NewsBlast implements Component {
    public void doNewsBlast_always() {
        Shell.logDebug("There is no news");
    }

    @Override
    public native void nativeInit();

    public native void nativeDestroy();
}
