package com.common.android.system;

import mealcraft.desktop.Folders;
import mealcraft.desktop.Mailer;
import mealcraft.desktop.SystemServices;

public final class SystemFunction extends SystemServices {
    public SystemFunction(Folders folders, Mailer mailer) {
        super(folders, mailer);
    }

    public boolean isTablet() {
        return hasLargeScreen();
    }

    public void rateUs() {
        openStore();
    }

    public void endSession() {}

    @Override
    public native void nativeInit();

    public native void nativeDestroy();
}
