package com.common.alumn;

import com.common.desktop.Pictures;
import com.common.desktop.Windows;
import javax.swing.JFileChooser;
import javax.swing.JFrame;
import javax.swing.UIManager;
import javax.swing.UnsupportedLookAndFeelException;
import javax.swing.filechooser.FileNameExtensionFilter;
import javax.swing.plaf.nimbus.NimbusLookAndFeel;

/** The photo album: a file chooser. Its answer comes on the toolkit's thread, and cancelling it gives none. */
public final class AlumnAdapter {
    /** Kept between uses, so that it opens in the last folder. Only the toolkit's thread touches it. */
    private static JFileChooser chooser;

    private AlumnAdapter() {}

    public static void openAlumn() {
        Windows.later(AlumnAdapter::choose);
    }

    private static void choose() {
        if (chooser == null) chooser = makeChooser();
        if (chooser.isShowing()) return;

        // The game's window is not the toolkit's, so only an owner that stays on top keeps the chooser in front of it.
        JFrame owner = new JFrame();
        owner.setAlwaysOnTop(true);
        owner.setLocationRelativeTo(null);
        int answer = chooser.showOpenDialog(owner);
        owner.dispose();
        if (answer == JFileChooser.APPROVE_OPTION) resultPath(chooser.getSelectedFile().getAbsolutePath());
    }

    private static JFileChooser makeChooser() {
        try {
            UIManager.setLookAndFeel(new NimbusLookAndFeel());
        } catch (UnsupportedLookAndFeelException plainLook) {
            // The default look works too.
        }
        UIManager.put("FileChooser.readOnly", true);
        JFileChooser made = new JFileChooser(Pictures.userFolder().toFile());
        made.setDialogTitle("Choose a photo");
        made.setFileFilter(new FileNameExtensionFilter("Photos (JPEG, PNG)", "jpg", "jpeg", "png"));
        made.setAcceptAllFileFilterUsed(false);
        return made;
    }

    private static native void resultPath(String path);
}
