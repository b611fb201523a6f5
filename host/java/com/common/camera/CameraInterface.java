package com.common.camera;

/** The camera, which this side does not have: it reports itself unavailable and takes no picture. */
public final class CameraInterface {
    private CameraInterface() {}

    public static boolean isCameraEnable() {
        return false;
    }

    public static void openCamera() {}

    public static void closeCamera() {}

    public static void switchCamera() {}

    /** Still answers, because the scene takes no input until it has heard back. */
    public static void capture() {
        new Thread(() -> pictureCaptureNative(""), "camera").start();
    }

    private static native void pictureCaptureNative(String path);
}
