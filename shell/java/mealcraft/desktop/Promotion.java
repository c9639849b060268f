package mealcraft.desktop;

import java.io.File;
import java.util.ArrayList;
import java.util.Objects;

/** The folder promo in the data folder: the buttons' pictures, the other games' icons and the page about them. */
public final class Promotion {
    private final File folder;

    Promotion(Folders folders) {
        folder = new File(folders.data(), "promo");
    }

    public boolean exists() {
        return folder.isDirectory();
    }

    /** The picture's full path; empty when there is none. */
    public String findPicture(String name) {
        File picture = new File(folder, name);
        return picture.isFile() ? picture.getPath() : "";
    }

    /** Full paths, in order of name. */
    public ArrayList<String> listIcons() {
        ArrayList<String> paths = new ArrayList<>();
        for (File icon : Objects.requireNonNullElse(new File(folder, "icons").listFiles(), new File[0])) {
            if (icon.isFile() && icon.getName().matches("(?i)[^.].*\\.(png|jpe?g)")) {
                paths.add(icon.getPath());
            }
        }
        paths.sort(null);
        return paths;
    }

    public void openPage() {
        File page = new File(folder, "index.html");
        if (page.isFile()) {
            Shell.openLink(page.toPath().toUri().toString());
        } else {
            Shell.logError("There is no page of more games at " + page);
        }
    }
}
