package com.common.camera;

import com.common.desktop.Script;

/** A camera whose picture is the file that the script names. It has no switchCamera, to stand for a missing method. */
public final class CameraInterface {
    public static boolean isCameraEnable() {
        return !Script.get("camera").equals("no");
    }

    public static void openCamera() {
        Script.called("openCamera");
    }

    public static void closeCamera() {
        Script.called("closeCamera");
    }

    /** The picture "silence" stands for a camera that never answers. */
    public static void capture() {
        if (Script.get("picture").equals("silence")) return;
        Script.onJavaThread(() -> pictureCaptureNative(Script.get("picture")));
    }

    private static native void pictureCaptureNative(String path);
}
