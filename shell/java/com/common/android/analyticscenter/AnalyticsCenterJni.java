package com.common.android.analyticscenter;

import java.util.HashMap;
import java.util.TreeMap;
import mealcraft.desktop.Component;
import mealcraft.desktop.Shell;

/** Analytics go to the debug log and nowhere else. */
public final class AnalyticsCenterJni implements Component {
    private boolean debugMode;

    public void sendEvent(String name, String value) {
        Shell.logDebug("Analytics event " + name + ": " + value);
    }

    public void sendEvent(String name, HashMap<String, String> values) {
        sendEvent(name, new TreeMap<>(values).toString());
    }

    public void sendEvent(String category, String action, String label, long value) {
        sendEvent(category, action + ", " + label + ", " + value);
    }

    public void sendScreenEvent(String screen) {
        Shell.logDebug("Analytics screen " + screen);
    }

    public void endSession() {
        Shell.logDebug("Analytics session ended");
    }

    public void setDebugMode(boolean value) {
        debugMode = value;
    }

    public boolean getDebugMode() {
        return debugMode;
    }

    @Override
    public native void nativeInit();
}
