package com.common.desktop;

import com.common.ads.AdsManager;
import com.common.android.jni.QZSystemFunction;
import com.common.android.permission.PermissionJNI;
import java.nio.file.Path;

/**
 * The Java side of the program, written for a desktop. The host calls this class on the game thread: it loads the
 * library, which runs the load hook, and hands over the objects that the bridges call.
 */
public final class Launcher {
    private static QZSystemFunction systemFunction;

    private Launcher() {}

    /**
     * @param library   the program's shared library
     * @param assets    the folder of the baked package
     * @param pictures  where pictures are saved; empty for the user's pictures folder
     * @param moreGames the address of the more-games page; empty when there is none
     * @return true, which tells the host that nothing was thrown
     */
    public static boolean start(String library, String assets, String pictures, String moreGames) {
        System.load(library);
        AdsManager.handOver();
        PermissionJNI.handOver();
        systemFunction = QZSystemFunction.handOver(Path.of(assets), new Pictures(pictures), moreGames);
        return true;
    }

    public static void stop() {
        systemFunction.takeBack();
    }

    public static void openPage(String address) {
        Handlers.openPage(address);
    }
}
