package mealcraft.desktop;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

/** Hands drafts to the user's own e-mail program; sending them is up to the user. */
public final class Mailer {
    private final boolean onlyLogs;

    Mailer(boolean onlyLogs) {
        this.onlyLogs = onlyLogs;
    }

    /** The attachment may be null. */
    void compose(String subject, String body, File attachment) {
        Shell.logDebug("E-mail \"" + subject + "\"" + (attachment == null ? "" : " with " + attachment) + ": " + body);
        if (onlyLogs) {
            return;
        }
        List<String> command = new ArrayList<>(List.of("xdg-email", "--utf8", "--subject", subject, "--body", body));
        if (attachment != null) {
            command.addAll(List.of("--attach", attachment.getAbsolutePath()));
        }
        Events.post(() -> start(command));
    }

    private static void start(List<String> command) {
        try {
            new ProcessBuilder(command).inheritIO().start().onExit().thenAccept(Mailer::checkOutcome);
        } catch (IOException failure) {
            Shell.logError("Cannot start the e-mail program: " + failure.getMessage());
        }
    }

    private static void checkOutcome(Process program) {
        if (program.exitValue() != 0) {
            Shell.logError("The e-mail program failed with status " + program.exitValue());
        }
    }
}
