package com.common.desktop;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** Hands web pages and mail to the desktop's own programs, always as argument lists and never through a shell. */
public final class Handlers {
    private Handlers() {}

    public static void openPage(String address) {
        if (address.isEmpty()) {
            Notice.show("There is no page to open here.");
        } else if (!isWebAddress(address)) {
            Notice.show("Only http and https addresses can be opened.");
        } else {
            run(List.of("xdg-open", address), "No web browser could be started.");
        }
    }

    /** Opens a new message in the user's mail program. The attachment may be null. */
    public static void composeMail(String subject, String body, Path attachment) {
        var command = new ArrayList<>(List.of("xdg-email", "--utf8", "--subject", subject, "--body", body));
        if (attachment != null) command.addAll(List.of("--attach", attachment.toAbsolutePath().toString()));
        run(command, "No mail program could be started.");
    }

    private static boolean isWebAddress(String address) {
        try {
            URI uri = new URI(address);
            boolean web = "http".equalsIgnoreCase(uri.getScheme()) || "https".equalsIgnoreCase(uri.getScheme());
            return web && uri.getRawAuthority() != null;
        } catch (URISyntaxException malformed) {
            return false;
        }
    }

    /** Does not wait: a browser may run for longer than the game. */
    private static void run(List<String> command, String failure) {
        try {
            new ProcessBuilder(command)
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD)
                .start()
                .onExit()
                .thenAccept(process -> {
                    if (process.exitValue() != 0) Notice.show(failure);
                });
        } catch (IOException missingTool) {
            Notice.show(failure);
        }
    }
}
