package com.common.desktop;

import java.awt.AWTError;
import java.awt.GraphicsEnvironment;
import javax.swing.SwingUtilities;

/** The way to the window toolkit, which is only started when something has to be shown. */
public final class Windows {
    private Windows() {}

    /**
     * Runs the task on the toolkit's thread, or only reports that there is no display. Starting the toolkit takes
     * long enough to drop frames, so even that happens off the caller's thread.
     */
    public static void later(Runnable task) {
        Thread starter = new Thread(() -> {
            try {
                if (!GraphicsEnvironment.isHeadless()) SwingUtilities.invokeLater(task);
            } catch (AWTError | LinkageError unusable) {
                System.err.println("No window can be shown: " + unusable.getMessage());
            }
        }, "window starter");
        starter.setDaemon(true);
        starter.start();
    }
}
