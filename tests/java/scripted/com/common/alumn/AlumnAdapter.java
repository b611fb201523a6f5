package com.common.alumn;

import com.common.desktop.Script;

/** An album from which the user always picks the file that the script names. */
public final class AlumnAdapter {
    public static void openAlumn() {
        Script.onJavaThread(() -> resultPath(Script.get("picture")));
    }

    private static native void resultPath(String path);
}
