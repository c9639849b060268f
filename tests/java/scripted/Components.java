package scripted;

import java.util.ArrayList;
import java.util.HashMap;

/** The stand-ins that register with the bridges. */
final class Components {
    static class Advertisement extends Recorder {
        void preload() { call("preload"); }
        void setAutoShow(boolean value) { call("setAutoShow", value); }
        boolean isAutoShow() { return isTrue(call("isAutoShow")); }
        void setDebugMode(boolean value) { call("setDebugMode", value); }
    }

    static class Inline extends Advertisement {
        void show() { call("show"); }
        void setVisible(boolean value) { call("setVisible", value); }
        void remove() { call("remove"); }
        void setLayout(int code) { call("setLayout", code); }
    }

    static class FullScreen extends Advertisement {
        boolean show() { return isTrue(call("show")); }
        boolean isPreloaded() { return isTrue(call("isPreloaded")); }
    }

    /** Lacks the one optional method. */
    static class PlainAnalytics extends Recorder {
        void sendEvent(String name, String value) { call("sendEvent", name, value); }
        void sendEvent(String name, HashMap<String, String> values) { call("sendEvent", name, values); }
        void sendScreenEvent(String screen) { call("sendScreenEvent", screen); }
        void setDebugMode(boolean value) { call("setDebugMode", value); }
        boolean getDebugMode() { return isTrue(call("getDebugMode")); }
        void endSession() { call("endSession"); }
    }

    static class Analytics extends PlainAnalytics {
        void sendEvent(String a, String b, String c, long value) { call("sendEvent", a, b, c, value); }
    }

    /** Lacks the third method of the first system bridge and the fourth of the second. */
    static class PartialSystem extends Recorder {
        void popAlertDialog(String message) { call("popAlertDialog", message); }
        void makeToast(String message) { call("makeToast", message); }
        void sendMailByIntent(String subject, String body) { call("sendMailByIntent", subject, body); }
        boolean isTablet() { return isTrue(call("isTablet")); }
    }

    static class WholeSystem extends PartialSystem {
        void refreshDCIM(String path) { call("refreshDCIM", path); }
        int listAssetFiles(String folder) { return Integer.parseInt(call("listAssetFiles", folder)); }
        String getSdCardPath() { return call("getSdCardPath"); }
        boolean checkNetworkAvailable() { return isTrue(call("checkNetworkAvailable")); }
        boolean isTabletAvailable() { return isTrue(call("isTabletAvailable")); }
        float densityScale() { return Float.parseFloat(call("densityScale")); }
        void sendEmailAndFilePic(String a, String b, String path) { call("sendEmailAndFilePic", a, b, path); }
        void sendEmailAndAssetPic(String a, String b, String path) { call("sendEmailAndAssetPic", a, b, path); }
        void go2MarketDetail(String product) { call("go2MarketDetail", product); }
        void rateUs() { call("rateUs"); }
        void rating() { call("rating"); }
        void endSession() { call("endSession"); }
        void showMoreGame() { call("showMoreGame"); }
        void contactUs() { call("contactUs"); }
        void newsBlast() { call("newsBlast"); }
    }

    static class MoreGames extends Recorder {
        void init() { call("init"); }
        void refreshIcons() { call("refreshIcons"); }
        void show(int animation, HashMap<String, String> parameters) { call("show", animation, parameters); }
        ArrayList<String> getIconsPath() { return toList(call("getIconsPath")); }
        String getButtonImagePath() { return call("getButtonImagePath"); }
        String getSmallButtonImagePath() { return call("getSmallButtonImagePath"); }
        String getDefaultAppIconPath() { return call("getDefaultAppIconPath"); }
        String getFirstAppIconPath() { return call("getFirstAppIconPath"); }
    }

    static class News extends Recorder {
        void doNewsBlast_always() { call("doNewsBlast_always"); }
    }

    static class Permissions extends Recorder {
        void requestRuntimePermissions(int code, long set) { call("requestRuntimePermissions", code, set); }
    }
}
