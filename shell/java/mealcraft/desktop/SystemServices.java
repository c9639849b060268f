package mealcraft.desktop;

import java.io.File;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;

/** What the two system-function components have in common. */
public abstract class SystemServices implements Component {
    private final Folders folders;
    private final Mailer mailer;

    protected SystemServices(Folders folders, Mailer mailer) {
        this.folders = folders;
        this.mailer = mailer;
    }

    public void popAlertDialog(String message) {
        Shell.logError("Alert: " + message);
    }

    public void makeToast(String message) {
        Shell.logDebug("Toast: " + message);
    }

    /** The pictures folder, which is made if need be; empty when it cannot be. */
    public String getSdCardPath() {
        File pictures = folders.pictures();
        return pictures.isDirectory() || pictures.mkdirs() ? pictures.getAbsolutePath() : "";
    }

    /** File managers need no telling. */
    public void refreshDCIM(String path) {
        if (new File(path).isFile()) {
            Shell.logDebug("New in the album: " + path);
        }
    }

    public int listAssetFiles(String folder) {
        File[] files = findAsset(folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    /** Looks at the computer's own interfaces, and contacts nobody. */
    public boolean checkNetworkAvailable() throws SocketException {
        for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
            if (link.isUp() && !link.isLoopback()) {
                return true;
            }
        }
        return false;
    }

    public float densityScale() {
        return 1;
    }

    public void sendMailByIntent(String subject, String body) {
        mailer.compose(subject, body, null);
    }

    public void sendEmailAndFilePic(String subject, String body, String path) {
        mailer.compose(subject, body, new File(path));
    }

    protected boolean hasLargeScreen() {
        return true;
    }

    protected File findAsset(String path) {
        return new File(folders.assets(), path);
    }

    protected void openStore() {
        Shell.logDebug("There is no store to open");
    }
}
