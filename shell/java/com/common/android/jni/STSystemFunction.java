package com.common.android.jni;

import mealcraft.desktop.Folders;
import mealcraft.desktop.Mailer;
import mealcraft.desktop.Promotion;
import mealcraft.desktop.Shell;
import mealcraft.desktop.SystemServices;

public final class STSystemFunction extends SystemServices {
    private final Promotion promotion;

    public STSystemFunction(Folders folders, Mailer mailer, Promotion promotion) {
        super(folders, mailer);
        this.promotion = promotion;
    }

    public boolean isTabletAvailable() {
        return hasLargeScreen();
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        sendEmailAndFilePic(subject, body, findAsset(asset).getPath());
    }

    public void showMoreGame() {
        promotion.openPage();
    }

    public void go2MarketDetail(String product) {
        openStore();
    }

    public void rating() {
        openStore();
    }

    public void contactUs() {
        Shell.logDebug("There is no contact page");
    }

    public void newsBlast() {
        Shell.logDebug("There is no news");
    }

    @Override
    public native void nativeInit();

    public native void nativeDestroy();
}
