package com.common.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/** Where saved pictures go. */
public final class Pictures {
    private final String chosen;

    Pictures(String chosen) {
        this.chosen = chosen;
    }

    /** The folder chosen at start-up, or else one of our own among the user's pictures. It may not exist yet. */
    public Path folder() {
        return chosen.isEmpty() ? userFolder().resolve("Vortland") : Path.of(chosen);
    }

    /** The user's pictures folder, whose name depends on the desktop's language. */
    public static Path userFolder() {
        Path home = Path.of(System.getProperty("user.home"));
        try (var answer = new ProcessBuilder("xdg-user-dir", "PICTURES").start().getInputStream()) {
            Path folder = Path.of(new String(answer.readAllBytes(), StandardCharsets.UTF_8).strip());
            // The tool answers with the home folder when no pictures folder has been set up.
            if (folder.isAbsolute() && !folder.equals(home)) return folder;
        } catch (IOException missingTool) {
            // The usual name will do.
        }
        return home.resolve("Pictures");
    }
}
