package com.common.desktop;

import java.awt.Color;
import java.awt.Font;
import java.awt.MouseInfo;
import java.awt.Point;
import java.awt.PointerInfo;
import java.awt.Rectangle;
import java.awt.geom.RoundRectangle2D;
import javax.swing.BorderFactory;
import javax.swing.JLabel;
import javax.swing.JWindow;
import javax.swing.Timer;

/** A line of text that shows for a moment by the pointer, where the user has just clicked. */
public final class Notice {
    private static final int MILLISECONDS = 3000;
    private static final int ABOVE_POINTER = 28;
    private static final int CORNER = 24;
    private static final Color GROUND = new Color(0x173f63);

    /** The notice on screen, if any. Only the toolkit's thread touches it. */
    private static JWindow current;

    private Notice() {}

    /** Also prints the text, which is all that happens where there is no display. */
    public static void show(String text) {
        System.err.println(text);
        Windows.later(() -> open(text));
    }

    private static void open(String text) {
        if (current != null) current.dispose();
        JWindow window = new JWindow();
        current = window;
        window.add(label(text));
        window.pack();
        window.setAlwaysOnTop(true);
        window.setFocusableWindowState(false);
        try {
            window.setShape(new RoundRectangle2D.Float(0, 0, window.getWidth(), window.getHeight(), CORNER, CORNER));
        } catch (UnsupportedOperationException squareOnly) {
            // Square corners read just as well.
        }
        placeByPointer(window);
        window.setVisible(true);

        Timer closer = new Timer(MILLISECONDS, event -> window.dispose());
        closer.setRepeats(false);
        closer.start();
    }

    private static JLabel label(String text) {
        JLabel label = new JLabel();
        label.putClientProperty("html.disable", true);
        label.setText(text);
        label.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 15));
        label.setOpaque(true);
        label.setBackground(GROUND);
        label.setForeground(Color.WHITE);
        label.setBorder(BorderFactory.createEmptyBorder(12, 20, 12, 20));
        return label;
    }

    private static void placeByPointer(JWindow window) {
        PointerInfo pointer = MouseInfo.getPointerInfo();
        if (pointer == null) {
            window.setLocationRelativeTo(null);
            return;
        }
        Point at = pointer.getLocation();
        Rectangle screen = pointer.getDevice().getDefaultConfiguration().getBounds();
        int x = Math.min(at.x - window.getWidth() / 2, screen.x + screen.width - window.getWidth());
        int y = at.y - ABOVE_POINTER - window.getHeight();
        window.setLocation(Math.max(x, screen.x), Math.max(y, screen.y));
    }
}
