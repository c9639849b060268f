package com.common.android.moregame;

import java.util.ArrayList;
import java.util.HashMap;
import mealcraft.desktop.Component;
import mealcraft.desktop.Events;
import mealcraft.desktop.Promotion;

/** Cross-promotion. Nothing is downloaded: the pictures are those that someone has put into the promotion's folder. */
public final class MoreGamesJni implements Component {
    private final Promotion promotion;

    public MoreGamesJni(Promotion promotion) {
        this.promotion = promotion;
    }

    public void init() {
        refreshIcons();
    }

    public void refreshIcons() {
        if (promotion.exists()) {
            Events.post(this::nativeMoreGamesIconDownloaded);
        }
    }

    public void show(int animation, HashMap<String, String> parameters) {
        promotion.openPage();
    }

    public ArrayList<String> getIconsPath() {
        return promotion.listIcons();
    }

    public String getButtonImagePath() {
        return promotion.findPicture("button.png");
    }

    public String getSmallButtonImagePath() {
        return promotion.findPicture("small_button.png");
    }

    public String getFirstAppIconPath() {
        ArrayList<String> icons = getIconsPath();
        return icons.isEmpty() ? "" : icons.get(0);
    }

    public String getDefaultAppIconPath() {
        return getFirstAppIconPath();
    }

    @Override
    public native void nativeInit();

    private native void nativeMoreGamesIconDownloaded();
}
