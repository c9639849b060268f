package mealcraft.desktop;

/** What the native shell does for the services, from any thread. */
public final class Shell {
    private Shell() {}

    public static native void logDebug(String text);

    public static native void logError(String text);

    /** Shows the address in the system's own program. */
    public static native void openLink(String address);
}
