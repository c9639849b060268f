package mealcraft.desktop;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Where the services find things and put them. */
public record Folders(File assets, File data, File pictures) {
    /** The pictures folder that the user's desktop names, or else Pictures in the home folder. */
    static File findUserPictures() {
        String home = setting("HOME", System.getProperty("user.home"));
        File listing = new File(setting("XDG_CONFIG_HOME", home + "/.config"), "user-dirs.dirs");
        try {
            Matcher entry = Pattern.compile("(?m)^XDG_PICTURES_DIR=\"(\\$HOME)?(/.*)\"")
                                .matcher(Files.readString(listing.toPath()));
            if (entry.find()) {
                return new File((entry.group(1) == null ? "" : home) + entry.group(2).replaceAll("\\\\(.)", "$1"));
            }
        } catch (IOException unreadable) {
            Shell.logDebug("No list of user folders at " + listing);
        }
        return new File(home, "Pictures");
    }

    private static String setting(String name, String fallback) {
        String value = System.getenv(name);
        return value == null || value.isEmpty() ? fallback : value;
    }
}
